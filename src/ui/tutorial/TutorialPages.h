#pragma once

#include <string>
#include <vector>

#include "core/kit/Looks.h"
#include "match/figure/FigureArt.h"

class Node;

/// One page of the picture book: a little scene put together from the game's own art, over a few lines of text.
/// Places are measured from the middle of the scene; things stand on theirs.
struct TutorialPage {
    struct Thing {
        std::string sprite;
        engine::Vec2 at;
        float scale = 1;
        /// For a picture in key colours; none is -1.
        int colorIdx = -1;
    };
    struct Bird {
        Species species;
        ActorLook look;
        engine::Vec2 at;
        bool facesLeft = false;
    };
    /// A speech bubble with a picture in it.
    struct Remark {
        std::string icon;
        engine::Vec2 at;
    };

    std::string title, text;
    std::string floor, wall;
    std::vector<Thing> behind;
    std::vector<Bird> birds;
    std::vector<Thing> inFront;
    std::vector<Remark> remarks;
    bool showsWalkKeys = false;
};

const std::vector<TutorialPage>& TutorialPages();

/// The W, A, S and D keys, 150×100.
Node BuildWalkKeys(Node parent, const Place& place);
