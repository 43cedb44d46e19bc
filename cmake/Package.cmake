# The Debian package (`make package`): the runtime component of cmake/Install.cmake
# under /usr, its shared-library dependencies found by dpkg-shlibdeps, plus what
# the programs open at run time, which dpkg-shlibdeps cannot see: the font the
# user interface draws with, and the EGL and OpenGL libraries that the front end's
# GL loader opens by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${GAME_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "First-person narrative adventure game, with its save-slot tool")
set(CPACK_PACKAGE_DESCRIPTION
    "Plays the scenes of a first-person narrative adventure (game, in a window or headless by an input script) and looks inside its save slots (tlk2).")
set(CPACK_PACKAGE_CONTACT "Narrative adventure developers <developers@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1, libopengl0 | libgl1")
include(CPack)
