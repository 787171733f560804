/*
 * Passes downloads on to the current runtime, and judges addresses by their text alone, without
 * looking up the host.
 */
#include "engine/io/Http.h"

#include "engine/Runtime.h"
#include "engine/io/Downloads.h"

namespace engine {

Future<HttpResponse> Http::Get(std::string_view url, float timeout) {
    return Runtime::Current().Downloading().Start(std::string(url), timeout);
}

void Http::WaitUntilIdle() {
    Runtime::Current().Downloading().WaitUntilIdle();
}

bool Http::IsWebAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    const std::string_view rest = url.substr(url.find("//") + 2);
    if (rest.empty() || rest.find_first_of("/?#:") == 0) return false;
    // As unsigned char, the bytes of UTF-8 letters are above 0x7F and pass; as negative numbers
    // they would count as blanks.
    return std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7F'; });
}

} // namespace engine
