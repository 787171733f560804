# The libraries, all from the packages in packages.txt. Asio, utfcpp and CLI11 are headers on the system's path.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Protobuf REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(FreeXl REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(Http REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(Opus REQUIRED IMPORTED_TARGET opus)
pkg_check_modules(Physics REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl)

# The game also links `backtrace`, the unwinder that g++'s runtime ships; the compiler finds it on its own library path.
