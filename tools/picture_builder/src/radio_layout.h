// Where the parts of the entertainment player (gauge radiocd) sit on its 476 × 147 face, in
// face pixels. The face and the pictures laid over it while the player is on are drawn from
// these boxes, so every key, window and lamp of an overlay falls exactly on its place on the
// face. The overlay boxes are the gauge's element positions and picture sizes; the keys lie
// inside the gauge's mouse areas.
#pragma once

namespace picture_builder::radio {

struct Box {
    double x, y, width, height;
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr double centre_x() const { return x + width / 2; }
    constexpr double centre_y() const { return y + height / 2; }
};

struct Point {
    double x, y;
};

constexpr Box kFace = {0, 0, 476, 147};

// ---- Always on the face.
constexpr Box kDoorKey = {8, 7, 48, 34};      // top left, in the area (0, 0, 63, 48)
constexpr Box kPowerKey = {420, 7, 48, 34};   // top right, in the area (410, 0, 66, 46)
constexpr Box kDiscSlot = {151, 16, 176, 8};
constexpr Point kKnobCentre = {83, 84};       // the volume pointer's pivot
constexpr double kKnobCapRadius = 31;         // the pointer turns on the cap
constexpr double kKnobRimRadius = 36;
constexpr Box kDisplayBezel = {132, 54, 210, 51};

// ---- Laid over the face while the player is on (element positions and picture sizes).
constexpr Box kExtraKeys = {26, 61, 370, 67};
constexpr Box kPowerLamp = {378, 59, 27, 13};
constexpr Box kDisplay = {136, 58, 202, 43};
constexpr Box kPresetStrip = {150, 111, 197, 19};
constexpr Box kSourceKeys = {417, 49, 30, 66};

// ---- The keys inside those overlays.
// The + and − keys in one well at the left edge of the extra keys, beside the knob.
constexpr Box kVolumeWell = {26, 61, 20, 48};
constexpr Box kVolumeUpKey = {27, 62, 18, 22};
constexpr Box kVolumeDownKey = {27, 86, 18, 22};
// Three small square keys along the bottom edge of the extra keys, right of the presets.
constexpr Box kSmallKeyWells[] = {{355, 115, 12, 12}, {369, 115, 12, 12}, {383, 115, 12, 12}};
// Six preset keys across the strip, each inside its mouse area, with a slot under each for
// the red bar that marks the selected one.
constexpr int kPresetCount = 6;
constexpr double kPresetKeyWidth = 30;
constexpr double kPresetKeyPitch = 33;
constexpr Box preset_key(int index) {
    return {kPresetStrip.x + 1 + index * kPresetKeyPitch, kPresetStrip.y + 1, kPresetKeyWidth, 14};
}
constexpr Box preset_bar(int index) {
    const Box key = preset_key(index);
    return {key.x + 5, kPresetStrip.y + 16, key.width - 10, 2};
}
// The source keys CD, FM and AM, one above the other.
constexpr int kSourceCount = 3;
constexpr Box source_key(int index) {
    return {kSourceKeys.x + 1, kSourceKeys.y + 1 + index * 22, 28, 20};
}

// ---- The volume pointer: a 31 × 9 strip turning about (1, 4), its triangle at the far end.
constexpr Box kPointer = {0, 0, 31, 9};
constexpr Point kPointerPivot = {1, 4};

}  // namespace picture_builder::radio
