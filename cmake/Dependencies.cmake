# System libraries, all from Debian packages installed by scripts/bootstrap.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# Excel workbooks: zip archives read with libzip, their XML with expat.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(EXPAT REQUIRED)
find_package(Threads REQUIRED)
# HTTP for the language-model provider client.
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

# The allocator of the programs (not of the libraries or the sanitizer builds): jemalloc, set up
# in src/MallocSettings.cpp to back the heap with transparent huge pages, which makes loading
# large books several times faster where page faults are costly.
if(NOT KELVO_SANITIZE)
  pkg_check_modules(JEMALLOC REQUIRED IMPORTED_TARGET jemalloc)
endif()
find_package(Qt6 REQUIRED COMPONENTS Svg DBus)
