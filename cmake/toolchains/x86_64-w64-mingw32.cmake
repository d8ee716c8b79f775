# Windows x86-64 from Linux with Debian's MinGW-w64 (the POSIX thread model, which std::thread
# and std::mutex need); the programs it builds run under Wine.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HVT_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${HVT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HVT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HVT_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HVT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the thread library go into each program, so it runs without MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(HVT_WINE NAMES wine wine64)
if(HVT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HVT_WINE})
endif()
