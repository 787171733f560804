// Closing the window unloads Mesa, whose leaks would then have no library's name for cmake/leaks.supp to match.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
