#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextureAtlas.h"

namespace eng {

class Texture;

// Loads pictures (PNG) by asset path through the FileReader and keeps them, retained, by
// full path, so every sprite of one picture shares one texture (and one batch). A missing
// picture logs its path once (the file reader's line); an undecodable one logs one line
// naming the file and the reason. Both yield null. Small pictures are packed into the
// cache's atlas as they load (TextureAtlas), so that different ones batch together.
class TextureCache {
public:
    static TextureCache* getInstance();

    Texture* addImage(const std::string& path);
    // A texture already loaded or added under this asset path or key, else null (quietly).
    Texture* getTextureForKey(const std::string& path) const;
    // Stores a texture made in code (generated pictures) under a key; replaces an older one.
    void addTexture(const std::string& key, Texture* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t size() const { return _textures.size(); }

    ~TextureCache();

private:
    static std::vector<unsigned char> readPicture(const std::string& fullPath, std::string& error);
    TextureCache() = default;
    void store(const std::string& key, Texture* texture);

    std::unordered_map<std::string, Texture*> _textures;
    TextureAtlas _atlas;
};

}  // namespace eng
