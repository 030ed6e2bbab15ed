/*
 * Turns an asset path into one shared texture: the path is resolved, the file read and decoded,
 * the texture offered to the atlas, then stored with a reference of the cache's own. A second set
 * records which keys came from files, and it must change together with the map, because the sweeps
 * trust it. They take a reference count of 1 to mean that the cache is the last holder.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        log("TextureCache: empty picture path");
        return nullptr;
    }
    // A name given to addTexture() is found here before the disk is consulted, so a picture made
    // in code stands in for a file of the same path.
    if (Texture* known = getTextureForKey(path)) return known;
    FileReader* reader = FileReader::getInstance();
    std::string fullPath = reader->fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    auto found = _textures.find(fullPath);
    if (found != _textures.end()) return found->second;
    std::string error;
    const std::vector<unsigned char> data = readPicture(fullPath, error);
    // A read error skips decoding and leaves the image empty, so both kinds of failure end in the
    // one log line below.
    Image image = error.empty() ? Image::decode(data, error) : Image();
    Texture* texture = image.empty() ? nullptr : Texture::createWithImage(std::move(image), path);
    if (!texture) {
        log("TextureCache: cannot decode %s: %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    // A picture over the atlas's size limit is refused here and stored all the same, with its own
    // pixels.
    _atlas.place(texture);
    store(fullPath, texture);
    _fromFiles.insert(fullPath);
    return texture;
}

// The file's bytes, or none (with `error` set) when it cannot be read or holds more than
// a picture of the largest size would.
std::vector<unsigned char> TextureCache::readPicture(const std::string& fullPath, std::string& error) {
    std::string bytes;
    if (int failed = FileReader::readPath(fullPath, bytes, Image::MAX_FILE_BYTES)) {
        error = failed == EFBIG ? "larger than " + std::to_string(Image::MAX_FILE_BYTES >> 20) + " MB"
                                : std::string(std::strerror(failed));
        return {};
    }
    if (bytes.empty()) error = "empty file";
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto found = _textures.find(path);
    if (found != _textures.end()) return found->second;
    FileReader* reader = FileReader::getInstance();
    // Resolving a missing path would log it, so existence is asked first.
    if (!reader->isFileExist(path)) return nullptr;
    found = _textures.find(reader->fullPathForFilename(path));
    return found != _textures.end() ? found->second : nullptr;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (!texture || key.empty()) return;
    store(key, texture);
    // The key may have held a file's picture until now; if it stayed in the set, a sweep could
    // drop the new texture.
    _fromFiles.erase(key);
}

void TextureCache::store(const std::string& key, Texture* texture) {
    // Retained before the old one is released, so storing the same texture again under its key
    // cannot drop its last reference in between.
    texture->retain();
    auto [slot, inserted] = _textures.emplace(key, texture);
    if (!inserted) {
        slot->second->release();
        slot->second = texture;
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = _textures.find(key);
    if (found == _textures.end()) return;
    found->second->release();
    _textures.erase(found);
    _fromFiles.erase(key);
}

bool TextureCache::removeUnusedTexture(const std::string& path) {
    Texture* texture = getTextureForKey(path);
    if (!texture || texture->getReferenceCount() > 1 || texture->getPage()) return false;
    // The texture may have been found through its resolved path, so its real key is looked up by
    // pointer.
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        if (entry->second != texture) continue;
        if (!_fromFiles.count(entry->first)) return false;
        const std::string key = entry->first;  // the entry goes with it
        removeTextureForKey(key);
        return true;
    }
    return false;
}

size_t TextureCache::removeUnusedTextures() {
    size_t removed = 0;
    bool fromAtlas = false;
    for (auto entry = _textures.begin(); entry != _textures.end();) {
        Texture* texture = entry->second;
        if (texture->getReferenceCount() > 1 || !_fromFiles.count(entry->first)) {
            ++entry;
            continue;
        }
        // Asked before the release, which may destroy the texture.
        fromAtlas = fromAtlas || texture->getPage();
        _fromFiles.erase(entry->first);
        texture->release();
        entry = _textures.erase(entry);
        ++removed;
    }
    if (fromAtlas) packAtlasAgain();
    return removed;
}

// Tallest first, which fills the shelves best; by path among equals, so the pages come out
// the same every time.
void TextureCache::packAtlasAgain() {
    std::vector<std::pair<std::string, Texture*>> placed;
    for (const auto& entry : _textures)
        if (entry.second->getPage()) placed.emplace_back(entry);
    // Eight pictures 254 wide, alternately 30 and 60 high, go four to a shelf: unsorted they take
    // 62 + 62 = 124 rows, sorted 62 + 32 = 94.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        const int ha = a.second->getPixelsHigh(), hb = b.second->getPixelsHigh();
        return ha != hb ? ha > hb : a.first < b.first;
    });
    _atlas.clear();
    for (const auto& entry : placed) _atlas.place(entry.second);
}

TextureCache::Holdings TextureCache::holdings() const {
    Holdings held;
    held.textures = _textures.size();
    // A texture stored under two keys is counted twice.
    for (const auto& entry : _textures) held.textureBytes += entry.second->getPixels().size();
    held.pages = _atlas.pageCount();
    held.pageBytes = _atlas.pageBytes();
    return held;
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
    _fromFiles.clear();
    _atlas.clear();
}

}  // namespace eng
