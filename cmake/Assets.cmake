# The game reads its assets from the folder `assets` beside its executable. The `assets` target fills that folder:
# some files are copied from the source tree, others are made from the text files there.
set(MOORFALL_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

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

add_custom_target(plain-assets DEPENDS ${made})
add_dependencies(assets plain-assets)
