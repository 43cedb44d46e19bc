# What `cmake --install` puts under the prefix, in two components:
#
#   runtime      bin/game, bin/tlk2; share/<package>/ (the content: settings assets
#                and input scripts); the desktop entry, its icon and the manual pages.
#                The Debian package holds this component (cmake/Package.cmake).
#   development  lib/: the game libraries; include/<package>/: their public headers
#                (no detail/ folder, no demonstration code); lib/cmake/NarrativeAdventure/:
#                the CMake package, whose targets are NarrativeAdventure::<library>.
#
# An installed program finds its content relative to itself (host::Paths::contentBeside).
include(CMakePackageConfigHelpers)

set(GAME_LIBRARIES core host save narration gameflow impact meshcombine behaviours)
set(GAME_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/${GAME_PACKAGE_NAME}")
set(GAME_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/NarrativeAdventure")

# --- runtime ----------------------------------------------------------------------
install(TARGETS game tlk2 RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT runtime)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/content/assets" "${PROJECT_SOURCE_DIR}/content/scripts"
        DESTINATION "${GAME_SHARE_DIR}" COMPONENT runtime)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${GAME_PACKAGE_NAME}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT runtime)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${GAME_PACKAGE_NAME}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT runtime)

# Manual pages, written from each program's --help and --version.
find_program(HELP2MAN_PROGRAM help2man REQUIRED)
set(manual_pages)
foreach(program_and_name IN ITEMS "game|play the scenes of the narrative adventure"
                                  "tlk2|look inside the save slots of the narrative adventure")
  string(REPLACE "|" ";" parts "${program_and_name}")
  list(GET parts 0 program)
  list(GET parts 1 description)
  set(page "${PROJECT_BINARY_DIR}/man/${program}.1")
  add_custom_command(OUTPUT "${page}.gz"
                     COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/man"
                     COMMAND "${HELP2MAN_PROGRAM}" --no-info --name "${description}" --output "${page}"
                             "$<TARGET_FILE:${program}>"
                     COMMAND gzip -9nf "${page}"
                     DEPENDS ${program}
                     COMMENT "Writing the manual page of ${program}" VERBATIM)
  list(APPEND manual_pages "${page}.gz")
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT runtime)

# --- development ------------------------------------------------------------------
install(TARGETS ${GAME_LIBRARIES} EXPORT NarrativeAdventureTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development)
foreach(library IN LISTS GAME_LIBRARIES)
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/${library}/"
          DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${GAME_PACKAGE_NAME}/${library}" COMPONENT development
          FILES_MATCHING PATTERN "*.hpp"
          PATTERN "detail" EXCLUDE PATTERN "demo" EXCLUDE PATTERN "game" EXCLUDE)
endforeach()
install(EXPORT NarrativeAdventureTargets NAMESPACE NarrativeAdventure::
        DESTINATION "${GAME_CMAKE_DIR}" COMPONENT development)
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/NarrativeAdventureConfig.cmake.in"
                              "${PROJECT_BINARY_DIR}/NarrativeAdventureConfig.cmake"
                              INSTALL_DESTINATION "${GAME_CMAKE_DIR}" PATH_VARS GAME_SHARE_DIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/NarrativeAdventureConfigVersion.cmake"
                                 VERSION "${PROJECT_VERSION}" COMPATIBILITY SameMinorVersion)
install(FILES "${PROJECT_BINARY_DIR}/NarrativeAdventureConfig.cmake"
              "${PROJECT_BINARY_DIR}/NarrativeAdventureConfigVersion.cmake"
        DESTINATION "${GAME_CMAKE_DIR}" COMPONENT development)
