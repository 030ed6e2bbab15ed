#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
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
    // Drops every picture loaded from a file that nothing but the cache holds (a screen
    // that has gone), and packs the atlas again from the pictures that stay, so that its
    // pages shrink with them; a picture dropped is read again when next asked for. Textures
    // made in code are kept: the cache cannot make them again. Returns how many went.
    size_t removeUnusedTextures();
    // The same for one picture, by asset path, while its screen stands: a large picture
    // read from a file that nothing but the cache holds goes; a small one stays in its
    // page until the next sweep (taking it out would move the page's other pictures).
    // True when it went.
    bool removeUnusedTexture(const std::string& path);
    size_t size() const { return _textures.size(); }

    // What the cache holds in memory: its textures and their pixels, and the atlas's pages
    // and theirs (a small picture's pixels are in both).
    struct Holdings {
        size_t textures = 0;
        size_t textureBytes = 0;
        size_t pages = 0;
        size_t pageBytes = 0;
    };
    Holdings holdings() const;

    ~TextureCache();

private:
    static std::vector<unsigned char> readPicture(const std::string& fullPath, std::string& error);
    TextureCache() = default;
    void store(const std::string& key, Texture* texture);
    void packAtlasAgain();

    std::unordered_map<std::string, Texture*> _textures;
    // The keys of the textures read from files (full paths), which may be read again.
    std::unordered_set<std::string> _fromFiles;
    TextureAtlas _atlas;
};

}  // namespace eng
