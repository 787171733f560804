/*
 * Forwards to the current `Runtime` and holds nothing itself, so a call while no runtime exists
 * throws `std::logic_error`.
 */
#include "engine/Application.h"

#include "engine/Runtime.h"

namespace engine {

void Application::Quit() {
    Runtime::Current().RequestQuit();
}

Vec2 Application::ScreenSize() {
    return Runtime::Current().ScreenSize();
}

std::string Application::Setting(std::string_view key) {
    return Runtime::Current().Options().settings.Get(key);
}

Signal<>& Application::OnPoll() {
    return Runtime::Current().OnPoll();
}

// The result shares ownership, so a holder's mailbox outlives the runtime.
std::shared_ptr<Mailbox> Application::MainMailbox() {
    return Runtime::Current().MainMailbox();
}

RandomGenerator& Random() {
    return Runtime::Current().Generator();
}

} // namespace engine
