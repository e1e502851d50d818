/*
 * Walks the engine's objects and lists those of the wanted kind with a size in bytes. Sample makes
 * a Collector, feeds it the scene objects, lets Loaded add fonts and text assets, and takes the
 * list out last. Within the Collector, Object passes each component to Assets, which hands the
 * meshes, materials and sprites it finds to helpers that filter by kind and drop repeats, and
 * treats audio clips the same way itself. One set of visited addresses serves them all, so a
 * Collector is good for a single sample.
 */
#include "debugger/windows/RuntimeMemorySampler.h"

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <typeinfo>

#include "framework/pool/ReferenceType.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/graphics/FontAtlasTexture.h"
#include "engine/ui/graphics/Image.h"

namespace Debugger {
namespace {

class Collector {
public:
    explicit Collector(MemoryKind kind) : kind_(kind) {}

    void Object(Kelvo::SceneObject& object) {
        // Scene objects and components are allocated one by one: their
        // allocation is their size.
        if (kind_ == MemoryKind::All) Add(object.name(), "SceneObject", malloc_usable_size(&object));
        for (Kelvo::Component* component : object.GetComponents<Kelvo::Component>()) {
            if (kind_ == MemoryKind::All)
                Add(object.name(), Framework::ReferenceType::Of(typeid(*component)).Name, malloc_usable_size(component));
            // Objects and components are listed for All alone, but Assets runs for each kind,
            // since the components are the way to the assets.
            Assets(*component);
        }
    }

    // What no scene object holds: the fonts opened with the glyph atlas they
    // share, and the text assets of the loaded bundles.
    void Loaded() {
        if (Wants(MemoryKind::Font)) {
            for (const Kelvo::FontFace* face : Kelvo::FontLibrary::Default().OpenFaces()) {
                std::error_code error;
                const auto bytes = std::filesystem::file_size(face->Path(), error);
                // On an error file_size returns the largest value of its type, so the size is set
                // to 0 instead.
                Add(face->FamilyName(), "Font", error ? 0 : bytes);
            }
            const Kelvo::GlyphAtlas& atlas = Kelvo::FontAtlasTexture::Instance().atlas();
            Add("FontAtlas", "GlyphAtlas", atlas.Pixels().size() + atlas.EdgeNearness().size());
        }
        if (Wants(MemoryKind::TextAsset)) {
            for (const auto& bundle : Kelvo::AssetBundle::GetAllLoadedAssetBundles())
                for (const auto& [name, bytes] : bundle->TextAssetSizes()) Add(name, "TextAsset", bytes);
        }
    }

    // Moves the list out, so call it once, after everything is collected.
    std::vector<SampledObject> Take() { return std::move(samples_); }

private:
    void Add(const std::string& name, std::string type, std::size_t size) {
        samples_.push_back({name, std::move(type), static_cast<std::int64_t>(size)});
    }
    // Testing also records: an address gives true the first time and false from then on. Null
    // gives false and is not recorded.
    bool First(const void* asset) { return asset && seen_.insert(asset).second; }
    bool Wants(MemoryKind kind) const { return kind_ == MemoryKind::All || kind_ == kind; }

    void Texture(const std::shared_ptr<Kelvo::Texture>& texture) {
        if (!texture || !Wants(MemoryKind::Texture) || !First(texture.get())) return;
        // The width is cast first so that the product is worked out in size_t and not in int. A
        // texture of 1024 by 512 comes to 2097152 bytes.
        Add(texture->name(), "Texture", std::size_t(texture->width()) * texture->height() * 4);
    }
    void Sprite(const std::shared_ptr<Kelvo::Sprite>& sprite) {
        if (sprite) Texture(sprite->texture());
    }
    void Mesh(const std::shared_ptr<Kelvo::Mesh>& mesh) {
        if (!mesh || !Wants(MemoryKind::Mesh) || !First(mesh.get())) return;
        Add(mesh->name(), "Mesh", mesh->vertices().size() * sizeof(Kelvo::Vertex) + mesh->indices().size() * 4);
    }
    void Material(const std::shared_ptr<Kelvo::Material>& material) {
        if (!material) return;
        // The texture and the shader are handled before the material's own check, so a sample of
        // textures alone still finds them through their materials.
        Texture(material->mainTexture());
        if (const auto& shader = material->shader(); shader && Wants(MemoryKind::Shader) && First(shader.get()))
            Add(shader->name(), "Shader", sizeof(Kelvo::Shader));
        if (Wants(MemoryKind::Material) && First(material.get()))
            Add(material->shader() ? material->shader()->name() : "Material", "Material", sizeof(Kelvo::Material));
    }

    void Assets(Kelvo::Component& component) {
        // The first class that matches decides which assets are read; a component of none of these
        // classes adds nothing.
        if (auto* mesh = dynamic_cast<Kelvo::MeshRenderer*>(&component)) {
            Mesh(mesh->mesh);
            Material(mesh->material);
        } else if (auto* sprite = dynamic_cast<Kelvo::SpriteRenderer*>(&component)) {
            Sprite(sprite->sprite);
        } else if (auto* image = dynamic_cast<Kelvo::Image*>(&component)) {
            Sprite(image->sprite);
        } else if (auto* source = dynamic_cast<Kelvo::AudioSource*>(&component)) {
            const auto& clip = source->clip();
            if (clip && Wants(MemoryKind::AudioClip) && First(clip.get()))
                Add(clip->name(), "AudioClip", clip->samples() * 4);
        }
    }

    MemoryKind kind_;
    std::set<const void*> seen_;
    std::vector<SampledObject> samples_;
};

} // namespace

std::vector<SampledObject> RuntimeMemorySampler::Sample(MemoryKind kind) {
    Collector collector(kind);
    Kelvo::SceneObject::ForEachObject([&](Kelvo::SceneObject& object) { collector.Object(object); }, true);
    collector.Loaded();
    return collector.Take();
}

const char* RuntimeMemorySampler::KindName(MemoryKind kind) {
    // Indexed by the enum's value, so the names must stay in the order of MemoryKind, and a kind
    // added there needs its entry here.
    static constexpr const char* names[] = {"Object",   "Texture",   "Mesh", "Material",  "Shader",
                                            "AnimationClip", "AudioClip", "Font", "TextAsset", "ScriptableObject"};
    return names[static_cast<int>(kind)];
}

} // namespace Debugger
