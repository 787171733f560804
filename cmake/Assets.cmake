# The built assets, in build/assets/. Data files are linked as they are; pictures and sounds are made from their sources.

set(ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(ASSET_ROOT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_ROOT})

foreach(folder config maps text)
    file(CREATE_LINK ${ASSET_SOURCE}/${folder} ${ASSET_ROOT}/${folder} SYMBOLIC)
endforeach()

# Programs and tests depend on this target; each pipeline adds its own to it.
add_custom_target(assets ALL)

# Sounds: assets/sound/ui/click.sound becomes sound/ui/click.wav.
set(sound_tools ${CMAKE_SOURCE_DIR}/tools/make-sound ${CMAKE_SOURCE_DIR}/tools/sound-instruments)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/sound/*.sound)
foreach(recipe ${recipes})
    string(REGEX REPLACE "sound$" wav clip ${recipe})
    add_custom_command(OUTPUT ${ASSET_ROOT}/${clip} DEPENDS ${ASSET_SOURCE}/${recipe} ${sound_tools}
        COMMAND ${CMAKE_SOURCE_DIR}/tools/make-sound ${ASSET_SOURCE}/${recipe} ${ASSET_ROOT}/${clip}
        COMMENT "Making ${clip}")
    list(APPEND clips ${ASSET_ROOT}/${clip})
endforeach()
add_custom_target(sounds DEPENDS ${clips})
add_dependencies(assets sounds)
