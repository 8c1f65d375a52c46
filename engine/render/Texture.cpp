#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::unordered_set<Texture*>& alive() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

std::map<std::string, Ref<Texture>>& cache() {
    static std::map<std::string, Ref<Texture>> textures;
    return textures;
}

Rect opaqueBoundsOf(const Image& image) {
    images::PixelRect r = images::opaqueBounds(image);
    return {{float(r.x), float(r.y)}, {float(r.width), float(r.height)}};
}

void applyFilter(bool smooth) {
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

// What the cache and the context restore need of a texture's insides.
struct TextureAccess {
    static Texture* load(const std::string& path) {
        auto bytes = files::read(path);
        if (!bytes) return nullptr;
        Image image = images::decode(*bytes);
        if (image.empty()) {
            log("Texture: %s is damaged or of an unknown kind", path.c_str());
            return nullptr;
        }
        auto* texture = new Texture();
        alive().insert(texture);
        texture->path_ = path;
        texture->fromFile_ = true;
        if (!texture->upload(image)) {
            texture->release();
            return nullptr;
        }
        texture->autorelease();
        return texture;
    }
};

bool Texture::init(Image image) {
    alive().insert(this);
    if (image.empty() || image.pixels.size() != std::size_t(image.width) * image.height * 4 || image.width <= 0 ||
        image.height <= 0 || image.width > images::kMaxSide || image.height > images::kMaxSide) {
        log("Texture: refused a picture of %dx%d pixels", image.width, image.height);
        return false;
    }
    if (!upload(image)) return false;
    kept_ = std::move(image);
    return true;
}

bool Texture::initEmpty(Size pixels, float density) {
    alive().insert(this);
    pixels_ = pixels;
    density_ = density > 0 ? density : 1;
    opaque_ = canvas_ = {{}, pixels};
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter(smooth_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(pixels.width), GLsizei(pixels.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    return name_ != 0;
}

Texture::~Texture() {
    alive().erase(this);
    if (name_) glDeleteTextures(1, &name_);
}

bool Texture::upload(const Image& image) {
    pixels_ = {float(image.width), float(image.height)};
    density_ = image.density > 0 ? image.density : 1;
    opaque_ = opaqueBoundsOf(image);
    canvas_ = image.canvasWidth > 0 ? Rect{{float(image.canvasX), float(image.canvasY)},
                                           {float(image.canvasWidth), float(image.canvasHeight)}}
                                    : Rect{{}, pixels_};
    if (!name_) glGenTextures(1, &name_);
    if (!name_) {
        log("Texture: no GL texture for %s", path_.empty() ? "a picture" : path_.c_str());
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter(smooth_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

std::size_t Texture::bytes() const {
    return std::size_t(pixels_.width) * std::size_t(pixels_.height) * 4;
}

void Texture::setSmooth(bool smooth) {
    if (smooth == smooth_) return;
    smooth_ = smooth;
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter(smooth_);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::restore() {
    // The old name died with the old context; deleting it now could free a texture of the new one.
    name_ = 0;
    float density = density_;
    if (fromFile_) {
        auto bytes = files::read(path_);
        Image image = bytes ? images::decode(*bytes) : Image{};
        if (image.empty()) {
            log("Texture: %s could not be loaded again", path_.c_str());
            return;
        }
        upload(image);
        density_ = density;  // a sheet may have set it
    } else if (!kept_.empty()) {
        upload(kept_);
    } else {
        initEmpty(pixels_, density);
    }
}

namespace textures {

std::string densityFolderFor(float pixelsAPoint) {
    // A hair over 1 still takes the light set: a float's rounding must not double what a 640-wide window holds.
    return pixelsAPoint > 0 && pixelsAPoint <= 1.001f ? "1x" : "";
}

void chooseDensity(float pixelsAPoint) {
    files::setDensityFolder(densityFolderFor(pixelsAPoint));
}

Texture* load(const std::string& file) {
    std::string path = files::fullPath(file);
    auto& textures = cache();
    if (auto found = textures.find(path); found != textures.end()) return found->second;
    Texture* texture = TextureAccess::load(path);
    if (texture) textures.emplace(path, texture);
    return texture;
}

void remove(const std::string& file) {
    cache().erase(files::fullPath(file));
}

void purgeUnused() {
    auto& textures = cache();
    // A sheet's frames hold their texture, so a texture goes only once its sheet is gone too.
    for (auto it = textures.begin(); it != textures.end();)
        it = it->second->referenceCount() == 1 ? textures.erase(it) : std::next(it);
}

std::size_t bytes() {
    std::size_t total = 0;
    for (Texture* texture : alive()) total += texture->bytes();
    return total;
}

void restoreAll() {
    for (Texture* texture : alive()) texture->restore();
}

}  // namespace textures
}  // namespace engine
