#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// A scene load running over the next frames. Shared between the scene manager and whoever waits on it
/// ("while the load is not done, wait one frame").
class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    /// True on a later frame than the request, once the scene is current (or the load failed).
    bool isDone() const { return _done; }
    /// 0 when asked, 0.9 once read and waiting to be built, 1 when done.
    float progress() const { return _progress; }
    /// True when the load stopped on a fault (the old scene stays).
    bool failed() const { return _failed; }
    const std::string& sceneName() const { return _sceneName; }
    /// While false, the scene is read but not built (it waits at progress 0.9).
    bool allowSceneActivation = true;
    /// Raised once when done.
    Event<AsyncOperation&> completed;

  private:
    friend class SceneManager;
    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
};

}  // namespace engine
