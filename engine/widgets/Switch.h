#pragma once
// An on/off switch: a track of the on picture, the thumb and the off picture that slides behind the mask's
// window. A tap flips it, a drag carries the thumb and it lands on the nearer side. Setting it, by the player
// or by the program, always sends Changed. The track shows through the mask's opaque pixels, so a rounded
// mask gives a rounded switch; where no offscreen picture can be made, the mask's rectangle cuts it instead.
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class Switch : public Control {
public:
    // The mask gives the switch its size; the labels, if any, ride on the two pictures. The thumb keeps its
    // anchor, so art that is not centred in its picture can be set straight.
    static Switch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel = nullptr,
                          Node* offLabel = nullptr) {
        return engine::create<Switch>(mask, on, off, thumb, onLabel, offLabel);
    }
    using Control::init;
    bool init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel, Node* offLabel);

    void setOn(bool on, bool animated = false);
    bool isOn() const { return on_; }

    void setEnabled(bool enabled) override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) override;
    NodeInfo info() const override;

private:
    // The thumb's centre along the mask, from the off end to the on end.
    float onX() const;
    float offX() const;
    void placeTrack(float thumbX);
    // Draws the two pictures and their labels through the mask into track_; false when there is no target.
    bool drawTrack(Renderer& renderer, float density);

    Ref<Sprite> mask_, onPicture_, offPicture_, thumb_;
    Ref<RenderTarget> track_;
    float trackDensity_ = 0;  // what track_ was made for
    Ref<Node> onLabel_, offLabel_;
    bool on_ = false, dragged_ = false;
    float thumbX_ = 0, grabX_ = 0, slideTo_ = 0;
};

}  // namespace engine
