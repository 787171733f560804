# assets/art becomes build/assets/art: each picture is rasterised once for each set, and each folder is packed into an
# atlas. A set is drawn at a share of the pictures' density, for windows that show them smaller: art for windows up to
# 1080 pixels high, art-720 at two thirds of that (but never below one texel to a design pixel) for those up to 720.
# The engine reads the one its window needs.

pkg_check_modules(ArtFormats REQUIRED IMPORTED_TARGET expat libpng)
file(GLOB packer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/pack-art/*.cpp)
list(FILTER packer_sources EXCLUDE REGEX "/Main\\.cpp$")
# The packer's parts are a library of their own, which the tests link too.
add_library(packer STATIC ${packer_sources})
target_compile_options(packer PRIVATE -O2)
target_include_directories(packer PUBLIC ${CMAKE_SOURCE_DIR}/tools/pack-art)
target_link_libraries(packer PUBLIC PkgConfig::ArtFormats PkgConfig::Lz4)
add_executable(pack-art ${CMAKE_SOURCE_DIR}/tools/pack-art/Main.cpp)
target_compile_options(pack-art PRIVATE -O2)
target_link_libraries(pack-art PRIVATE packer)
set_target_properties(pack-art PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# quillmoor_art(SET SCALE)
function(quillmoor_art set scale)
    set(svg_root ${ASSET_SOURCE}/art)
    set(png_root ${CMAKE_BINARY_DIR}/rasterised/${set})
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${svg_root} ${svg_root}/*.svg)
    foreach(picture ${pictures})
        cmake_path(REMOVE_EXTENSION picture LAST_ONLY OUTPUT_VARIABLE path)
        set(index ${set}/${picture})
        cmake_path(REPLACE_FILENAME index atlas.index)
        list(APPEND indexes ${index})
        list(APPEND paths_${index} ${path})
        list(APPEND pngs_${index} ${png_root}/${path}.png)
        add_custom_command(OUTPUT ${png_root}/${path}.png DEPENDS ${svg_root}/${picture} pack-art
            COMMAND pack-art draw ${svg_root}/${picture} ${png_root}/${path}.png ${scale}
            COMMENT "Drawing ${picture} for ${set}" VERBATIM)
    endforeach()

    list(REMOVE_DUPLICATES indexes)
    foreach(index ${indexes})
        cmake_path(GET index PARENT_PATH folder)
        add_custom_command(OUTPUT ${ASSET_ROOT}/${index} DEPENDS ${pngs_${index}} COMMENT "Packing ${folder}" VERBATIM
            COMMAND pack-art pack ${svg_root} ${png_root} ${ASSET_ROOT}/${folder} ${paths_${index}})
    endforeach()

    # The index of a folder that is gone would keep its sprites alive.
    file(GLOB_RECURSE built RELATIVE ${ASSET_ROOT} ${ASSET_ROOT}/${set}/atlas.index)
    foreach(index ${built})
        if(NOT index IN_LIST indexes)
            file(REMOVE ${ASSET_ROOT}/${index})
        endif()
    endforeach()

    list(TRANSFORM indexes PREPEND ${ASSET_ROOT}/)
    add_custom_target(art-${set} DEPENDS ${indexes})
    add_dependencies(assets art-${set})
endfunction()

quillmoor_art(art 1)
quillmoor_art(art-720 0.6666667)
