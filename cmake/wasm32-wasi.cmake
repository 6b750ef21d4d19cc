# The page's core: the Qt-free libraries compiled to WebAssembly by Debian's clang against
# Debian's WASI C library and libc++ (packages wasi-libc, libc++-dev-wasm32,
# libclang-rt-dev-wasm32, lld).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# The libraries of WebAssembly objects need LLVM's archiver for the index the linker reads;
# binutils' ar writes none for them (package llvm).
find_program(CMAKE_AR NAMES llvm-ar llvm-ar-19 llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib llvm-ranlib-19 llvm-ranlib-14 REQUIRED)
# The checks of the compiler build a library, not a program: a program needs the page's own
# entry points to link as the page links it.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The core throws nothing and asks no type its name; both cost size in the page.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
