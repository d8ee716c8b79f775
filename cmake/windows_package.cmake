# The Windows package, built with `cpack` in the build folder on Windows: a ZIP to unpack
# anywhere and, when NSIS is installed, an installer with a Start-menu entry. The programs, Qt's
# libraries and the data folder sit together in bin/ (bin/data, where the programs look first);
# Qt's plugins and translations go under the package's root, found through the qt.conf that
# Qt's deployment writes beside the programs. Settings and backups go to the user's application
# data, never into the package.

# The package holds this component alone: the install rules written for Linux (share/hvt7300,
# the freedesktop files) stay out of it.
set(HVT_WINDOWS_COMPONENT windows_package)
set(HVT_WINDOWS_ICON ${HVT_PACKAGING_DIR}/windows/hvt7300.ico)

# A build of the core alone (cross-compiled for its tests) has neither program.
foreach(program hvt7300 hvt7300-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin COMPONENT ${HVT_WINDOWS_COMPONENT})
  endif()
endforeach()
install(DIRECTORY ${HVT_DATA_SOURCE_DIR}/ DESTINATION bin/data COMPONENT ${HVT_WINDOWS_COMPONENT}
        PATTERN README.md EXCLUDE)

if(TARGET hvt7300)
  # A window program: started from the Start menu it opens no console beside its window.
  set_target_properties(hvt7300 PROPERTIES WIN32_EXECUTABLE ON)
  enable_language(RC)
  configure_file(${HVT_PACKAGING_DIR}/windows/hvt7300.rc.in ${CMAKE_BINARY_DIR}/hvt7300.rc @ONLY)
  target_sources(hvt7300 PRIVATE ${CMAKE_BINARY_DIR}/hvt7300.rc)

  # windeployqt copies the Qt libraries, plugins (platform, styles, image formats for the splash
  # picture) and translations the desktop program needs, and the compiler's runtime; the
  # command-line tool needs a subset of them. Cross-compiled builds have no deployment: the
  # package is then made on Windows.
  if(COMMAND qt_generate_deploy_app_script)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
      qt_generate_deploy_app_script(TARGET hvt7300 OUTPUT_SCRIPT HVT_DEPLOY_SCRIPT NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
      qt_generate_deploy_app_script(TARGET hvt7300 FILENAME_VARIABLE HVT_DEPLOY_SCRIPT
                                    NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${HVT_DEPLOY_SCRIPT} COMPONENT ${HVT_WINDOWS_COMPONENT})
  endif()
endif()

set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${HVT_WINDOWS_COMPONENT};/")
set(CPACK_PACKAGE_EXECUTABLES hvt7300 "HVT7300")

set(HVT_PROGRAM_FILES_X86 "ProgramFiles(x86)")
find_program(HVT_MAKENSIS makensis PATHS "$ENV{ProgramFiles}/NSIS" "$ENV{${HVT_PROGRAM_FILES_X86}}/NSIS")
if(HVT_MAKENSIS)
  set(CPACK_GENERATOR ZIP NSIS)
else()
  set(CPACK_GENERATOR ZIP)
endif()

set(CPACK_NSIS_PACKAGE_NAME "HVT7300")
set(CPACK_NSIS_DISPLAY_NAME "HVT7300 ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${HVT_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${HVT_WINDOWS_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\hvt7300.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()
# The command-line tool is run from a console in bin/; the installer does not change PATH.
set(CPACK_NSIS_MODIFY_PATH OFF)
