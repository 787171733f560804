#include "platform/adverts/HouseAdverts.h"

namespace {

using engine::Color;

constexpr HouseAdvert kAdverts[] = {
    {"adverts/horn", Color::Hex(0x54aef2), "大嗓门 3000", "开会没人听你的？现在隔壁星球都听得见。",
     "音量只有两档：很响，和更响。", "figure/honk"},
    {"adverts/crumbs", Color::Hex(0x35bfb0), "面包屑脆脆", "百分之百面包，百分之零分享。", "可能含有微量池塘。",
     "task/rattle"},
    {"adverts/boots", Color::Hex(0xa273e0), "摇摆火箭靴", "还是摇摇摆摆，只是快得吓人。", "刹车另售。", "task/poof"},
    {"adverts/disguise", Color::Hex(0x6cc551), "绝对是鹅套装", "深受普通鹅的喜爱，比如我。嘎。",
     "本广告并非由鸭子赞助。", "figure/quack"},
    {"adverts/pond", Color::Hex(0xf78fb8), "速溶池塘", "只需加水，随时随地泡一泡！", "不含水。青蛙不退不换。",
     "task/splash"},
};

} // namespace

std::span<const HouseAdvert> HouseAdverts() {
    return kAdverts;
}
