# The game reads its assets from the folder `assets` beside its executable. The `assets` target fills that folder:
# some files are copied from the source tree, others are made from the text files there.
set(MOORFALL_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# moorfall_assets(<target> <files>): has those files made, and lists them in the manifest that the game checks at launch.
function(moorfall_assets target)
    add_custom_target(${target} DEPENDS ${ARGN})
    add_dependencies(assets ${target})
    string(REPLACE "${MOORFALL_ASSETS}/" "" names "${ARGN}")
    set_property(TARGET assets APPEND PROPERTY MANIFEST ${names})
endfunction()
file(GENERATE OUTPUT ${MOORFALL_ASSETS}/manifest.txt CONTENT "$<JOIN:$<TARGET_PROPERTY:assets,MANIFEST>,\n>\n")

file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*.json assets/shaders/*)
foreach(file IN LISTS copied)
    add_custom_command(
        OUTPUT ${MOORFALL_ASSETS}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${file} ${MOORFALL_ASSETS}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file}
        COMMENT "Copying ${file}")
    list(APPEND made ${MOORFALL_ASSETS}/${file})
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${MOORFALL_ASSETS}/icons)
file(GLOB icons CONFIGURE_DEPENDS assets/icons/*.svg)
foreach(icon IN LISTS icons)
    cmake_path(GET icon STEM name)
    add_custom_command(
        OUTPUT ${MOORFALL_ASSETS}/icons/${name}.png
        COMMAND ${RSVG_CONVERT} ${icon} --output ${MOORFALL_ASSETS}/icons/${name}.png
        DEPENDS ${icon}
        COMMENT "Drawing icon ${name}")
    list(APPEND made ${MOORFALL_ASSETS}/icons/${name}.png)
endforeach()

find_file(QUICKSAND_BOLD Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${QUICKSAND_BOLD} ${MOORFALL_ASSETS}/fonts/Quicksand-Bold.ttf COPYONLY)

moorfall_assets(plain-assets ${made} ${MOORFALL_ASSETS}/fonts/Quicksand-Bold.ttf)
