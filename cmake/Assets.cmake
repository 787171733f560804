# The built assets, in build/assets/. Data files are linked as they are; pictures and sounds are made from their sources.

set(ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(ASSET_ROOT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_ROOT})

foreach(folder config maps text)
    file(CREATE_LINK ${ASSET_SOURCE}/${folder} ${ASSET_ROOT}/${folder} SYMBOLIC)
endforeach()

# Programs and tests depend on this target; each pipeline adds its own to it.
add_custom_target(assets ALL)
