#pragma once
// Kelvo::BundleAsset — what an asset bundle hands out: one named asset read
// from one entry of the bundle. The kind comes from the entry's extension:
//   .json .txt .bytes  TextAsset       .prefab       TemplateAsset
//   .png               TextureAsset    .spriteatlas  SpriteAtlas
//   .ogg .wav          SoundAsset      .asset        SpriteAtlas (the UI atlases)
//   .manifest          AssetBundleManifest (see AssetBundleManifest.h)
// Scenes (.scene) are not assets: a loaded bundle makes them loadable by name
// through SceneManager (see AssetBundle::SceneSource).
// Unloading a bundle with its objects marks every asset it handed out as
// destroyed; holders test alive() as they would for any engine object.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {

class Sprite;
class Template;
class Texture;

class BundleAsset {
public:
    explicit BundleAsset(std::string name) : name_(std::move(name)) {}
    virtual ~BundleAsset() = default;

    const std::string& name() const { return name_; }
    bool alive() const { return alive_; }
    void MarkDestroyed() { alive_ = false; }

private:
    std::string name_;
    bool alive_ = true;
};

// A text or binary file kept as bytes (configuration tables, texts).
class TextAsset : public BundleAsset {
public:
    TextAsset(std::string name, std::string bytes) : BundleAsset(std::move(name)), text_(std::move(bytes)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A sound clip as its file holds it (Ogg Vorbis or WAV). The bundle does not
// decode it: the audio side makes a playable clip of the bytes.
class SoundAsset : public BundleAsset {
public:
    SoundAsset(std::string name, std::string bytes) : BundleAsset(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// An object template (see Template.h), to be copied with Object::Instantiate.
class TemplateAsset : public BundleAsset {
public:
    TemplateAsset(std::string name, std::shared_ptr<const Template> source)
        : BundleAsset(std::move(name)), template_(std::move(source)) {}
    const std::shared_ptr<const Template>& source() const { return template_; }

private:
    std::shared_ptr<const Template> template_;
};

class TextureAsset : public BundleAsset {
public:
    TextureAsset(std::string name, std::shared_ptr<Texture> texture)
        : BundleAsset(std::move(name)), texture_(std::move(texture)) {}
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
};

// Named sprites cut from one texture of the same bundle. The atlas text:
//   { "texture": "Cake.png", "sprites": [ { "name": "Cake01", "rect": [x, y, w, h],
//     "pivot": [0.5, 0.5], "border": [l, b, r, t], "opaque": true,
//     "opaqueRect": [x, y, w, h] } ] }
// (border optional, for slicing; opaque optional: no pixel of the rect is
// see-through, so it may draw unblended and hides what lies under it;
// opaqueRect optional: the part of a sprite that is not opaque as a whole
// that hides what lies under it, in pixels from the rect's bottom-left)
class SpriteAtlas : public BundleAsset {
public:
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::map<std::string, std::shared_ptr<Sprite>> sprites)
        : BundleAsset(std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {}

    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // The pixels of one sprite as a texture of its own; null when the atlas
    // has no such sprite or no picture.
    std::shared_ptr<Texture> CutTexture(const std::string& spriteName) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

} // namespace Kelvo
