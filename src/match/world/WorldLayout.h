#pragma once

class MapSite;

// Each builds one kind of thing from a map's objects, and nothing on a map that has none.

/// The emergency button, the admin table and the shop stand.
void BuildConsoles(const MapSite& site);
void BuildVents(const MapSite& site);
void BuildDoors(const MapSite& site);
/// With their doors and pads.
void BuildCleanRooms(const MapSite& site);
/// The surveillance cameras and the machines that move.
void BuildDecoration(const MapSite& site);
/// The hum of rooms, and the weather with the buildings that shelter from it.
void BuildAmbience(const MapSite& site);
/// Keeps ghosts, whom no wall stops, from drifting off the map.
void BuildFence(const MapSite& site);
