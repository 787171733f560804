/*
 * Polls the flags that `RunForever` sets and shows a notice over the game while one of them is up.
 * The buttons look at the same flags again when clicked, so the notice itself keeps no state about
 * its cause.
 */
#include "net/lobby/VersionBlocker.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/startup/RunForever.h"
#include "core/language/LanguageConfig.h"
#include "engine/Application.h"
#include "engine/io/Device.h"
#include "engine/widgets/Label.h"

using namespace engine;

void VersionBlocker::Start() {
    Object().KeepAcrossScenes();
    canvas->SetActive(false);
}

void VersionBlocker::Update() {
    constexpr int kFramesBetweenLooks = 10;
    // Ten frames pass and the eleventh looks, after which the count starts again.
    if (++frames_ <= kFramesBetweenLooks) return;
    frames_ = 0;

    if (RunForever::VersionOut) {
        canvas->SetActive(true);
        txt->SetText(LanguageConfig::GetText(ConfigDyncmicClient::ins.version_msg));
        btn_close->SetActive(ConfigDyncmicClient::ins.show_close);
    }
    // With both flags up this text replaces the one above, though the buttons still act on the
    // outdated version first.
    if (RunForever::NetError) {
        canvas->SetActive(true);
        txt->SetText(LanguageConfig::GetText("网络错误,请检查后重启游戏"));
    }
}

void VersionBlocker::OncLICK() {
    if (!RunForever::VersionOut) return;
    // The address was downloaded: `OpenLink` refuses all but a web page, and then there is nowhere to go.
    const std::string& url = ConfigDyncmicClient::ins.url;
    if (url.empty() || !Device::OpenLink(url)) Application::Quit();
}

void VersionBlocker::OnClickGo() {
    if (RunForever::VersionOut) {
        OncLICK();
    } else if (RunForever::NetError) {
        Application::Quit();
    }
}

void VersionBlocker::OnClickClose() {
    // Destroying the object also ends the polling, so the notice does not return.
    if (ConfigDyncmicClient::ins.show_close) Object().Destroy();
}
