/*
 * Renders the director as text: a stack line naming each scene's screen in stack index order,
 * joined by " < ", then the paused flag, then an indented recursive walk of the running scene.
 */
#include "app/SceneDump.h"

#include "cocos2d.h"

namespace driver {

namespace {

// A scene is named after its first child's class; a scene with no children gives its own class
// name.
std::string screenName(cocos2d::Scene* scene) {
    const auto& children = scene->getChildren();
    return children.empty() ? scene->getClassName() : children.front()->getClassName();
}

// Children in the order they are drawn, leaving the tree itself untouched.
void dumpNode(cocos2d::Node* node, int depth, std::string& out) {
    // Two spaces per level of depth, so a node three levels below the scene starts with six
    // spaces.
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getDumpLine();
    out += '\n';
    for (cocos2d::Node* child : node->getChildrenInDrawOrder()) {
        dumpNode(child, depth + 1, out);
    }
}

}  // namespace

std::string dumpTree(const cocos2d::Director& director) {
    std::string out = "stack:";
    const auto& stack = director.getSceneStack();
    for (size_t i = 0; i < stack.size(); ++i) {
        out += (i == 0 ? " " : " < ") + screenName(stack[i]);
    }
    out += "\npaused: ";
    out += director.isPaused() ? "1" : "0";
    out += '\n';
    if (cocos2d::Scene* running = director.getRunningScene()) {
        dumpNode(running, 0, out);
    }
    return out;
}

}  // namespace driver
