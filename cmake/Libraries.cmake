find_package(PkgConfig REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf glesv2 openal sqlite3 libcurl pugixml libsodium libcrypto zlib fmt)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib)
