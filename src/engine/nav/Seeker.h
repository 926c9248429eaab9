#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/nav/Path.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// A character's route requester on the active grid graph. One request at a time: a new StartPath
/// replaces one still pending. The answer comes on the main thread later in the same frame (after
/// Update) or in the next one, through the callback, once. A request is dropped, unanswered, when the
/// seeker is disabled, deactivated or destroyed (from the moment Destroy is asked for its object).
class Seeker : public Component {
  public:
    EH_COMPONENT(Seeker)
    using Callback = std::function<void(const Path&)>;

    /// Asks for a route from `start` to `end`. Refused with a warning (and no answer) for points that
    /// are not finite, while the seeker is not active, or once its object is being destroyed.
    void StartPath(Vec3 start, Vec3 end, Callback onComplete);
    /// True when no request is pending.
    bool IsDone() const { return !_pending; }
    /// Drops the pending request; its callback is not called.
    void CancelCurrentPathRequest();
    /// The last answer (an error path before the first one). Its buffers are reused by the next answer.
    const Path& GetCurrentPath() const { return _path; }

    void OnDisable() override;

  private:
    friend class NavSystem;
    bool _pending = false;
    uint64_t _ticket = 0;
    Vec3 _start, _end;
    Callback _callback;
    Path _path;
};

}  // namespace engine
