#pragma once

class AssetSet;

// The three characters standing, "public/role_body_%d.png" (160 x 220): the head of
// HeadArt on a body in the same candy look — the heroine in a pink dress, the baker in his
// apron, the snow girl in a blue coat. The character cards and the unlock flight show them.
class RoleArt {
public:
    static void generate(AssetSet& assets);
};
