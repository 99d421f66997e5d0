#pragma once
// Scene loading by name, the way game code asks for it.

#include <string>

namespace engine {

class Scene;

class SceneManager {
public:
    static void LoadScene(const std::string& name);  // at the end of this frame
    static Scene& GetActiveScene();
};

}  // namespace engine
