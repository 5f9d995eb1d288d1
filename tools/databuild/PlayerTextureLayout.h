// Layout of the composed 64 x 64 player texture: the kit picture at (0, 0), the shoe
// picture at (45, 0) and the skin-and-hair picture at (45, 6). The player meshes map
// their segments onto these texel rectangles; kit, shoe and skin-hair pictures paint
// them. A tube segment wraps its four sides across the width of its rectangle (front,
// right, back, left) and runs from its upper end at the top row to its lower end.
#pragma once

struct UvRect
{
    int x0, y0, x1, y1; // texel columns and rows, inclusive
};

namespace PlayerTexture
{
constexpr int kSize = 64;
constexpr int kKitWidth = 45;
constexpr int kShoeX = 45, kShoeY = 0, kShoeWidth = 19, kShoeHeight = 6;
constexpr int kSkinHairX = 45, kSkinHairY = 6, kSkinHairWidth = 19, kSkinHairHeight = 58;

// Kit picture.
constexpr UvRect kChest = {0, 0, 43, 19};    // shirt, number on the back quarter
constexpr UvRect kShoulders = {0, 0, 10, 3}; // top of the shirt
constexpr UvRect kWaist = {0, 20, 43, 27};   // shirt below the chest
constexpr UvRect kShorts = {0, 28, 43, 37};  // hips
constexpr UvRect kCrotch = {0, 34, 10, 37};  // underside of the shorts
constexpr UvRect kLeftSleeve = {0, 38, 21, 45};
constexpr UvRect kRightSleeve = {22, 38, 43, 45};
constexpr UvRect kLeftThigh = {0, 46, 21, 53}; // shorts legs
constexpr UvRect kRightThigh = {22, 46, 43, 53};
constexpr UvRect kLeftSock = {0, 54, 21, 63};
constexpr UvRect kRightSock = {22, 54, 43, 63};

// Shoe picture.
constexpr UvRect kShoe = {45, 0, 63, 5};
constexpr UvRect kSole = {45, 4, 50, 5};

// Skin-and-hair picture; the hair rows use palette colours 6..16.
constexpr UvRect kHead = {45, 6, 63, 21}; // face on the front quarter
constexpr UvRect kNeck = {45, 22, 63, 25};
constexpr UvRect kLeftForearm = {45, 26, 53, 37};
constexpr UvRect kRightForearm = {54, 26, 63, 37};
constexpr UvRect kLeftHand = {45, 38, 53, 43};
constexpr UvRect kRightHand = {54, 38, 63, 43};
constexpr UvRect kHair = {45, 44, 63, 63};
constexpr UvRect kHairTop = {47, 46, 61, 61};
} // namespace PlayerTexture
