#include "pet/StatsLabel.h"

#include "engine/scene/Node.h"

namespace {
// Until the text engine draws, the label is a node that tells tests and the drive host what it reads.
class TextNode : public engine::Node {
public:
    bool init(std::string text) {
        text_ = std::move(text);
        return true;
    }
    engine::NodeInfo info() const override { return {"Label", "", text_}; }

private:
    std::string text_;
};
}  // namespace

engine::Node* makeStatsLabel(const std::string& text, float fontSize, float, engine::Color) {
    TextNode* node = engine::create<TextNode>(text);
    node->setContentSize({fontSize * 0.6f * float(text.size()), fontSize});
    return node;
}
