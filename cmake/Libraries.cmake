find_package(PkgConfig REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image freetype2 harfbuzz fribidi glesv2 openal sqlite3 libcurl pugixml libsodium libcrypto zlib fmt)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib)
# Splits text into letters as a reader counts them; it has no pkg-config file.
find_library(UNISTRING_LIBRARY unistring REQUIRED)
