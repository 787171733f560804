#pragma once

#include "core/language/LanguageFollower.h"

/// Asks for its object's picture again whenever the language changes.
class LanguageImg : public LanguageFollower {
public:
    explicit LanguageImg(int imageId) : id(imageId) {}

    int id;

private:
    void TakeSource() override;
    void Rewrite() override;

    Ref<Image> img;
};
