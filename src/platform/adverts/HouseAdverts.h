#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

/// Puts a simplified-Chinese text into the player's language, which only the game knows.
using Translator = std::string (*)(std::string_view text);

/// An advert for one of the things that no goose should be without. Its texts are in `labels/adverts.tsv`.
struct HouseAdvert {
    std::string_view picture;
    engine::Color backdrop;
    std::string_view product, slogan, smallPrint;
    /// Heard when it opens and when its picture is pressed.
    std::string_view sound;
};

std::span<const HouseAdvert> HouseAdverts();
