// The receiver a human aims at from a set piece: the team-mate the match camera looks at
// most squarely.
#pragma once

class Player;

// Ranks the taker's team-mates on the pitch nearer than reach (0: at any distance) in the
// camera's candidate table; the best becomes the pass hint player. Null without a camera.
Player* ChooseReceiverByCamera(Player& taker, int reach);
