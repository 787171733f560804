#pragma once

#include <string>

/// Plugs the features that stand above the match and its screens (adverts, analytics, voice, the social menus) into
/// the places where those ask for them. `StartGame` does it first; it may be done again.
void PlugInFeatures();

/// Registers the scenes and asks for `firstScene`, or for the splash when that is empty.
void StartGame(const std::string& firstScene = {});

// Which features stand in each scene. They wake in the order they are built, and later screens are drawn on top.
void BuildSplashScene();
void BuildLobbyScene();
void BuildMatchScene();
/// Every widget of the kit on one page, for looking at.
void BuildKitScene();
/// Lamps to drag about and tune, for working on the light.
void BuildLampsScene();
/// The boards and pieces that belong to no task, on the bench that opens panels outside a match.
void BuildTaskBenchScene();
