#pragma once

/// What the talk button of the head-up display offers: a tavern character with something to say.
class ITalkable {
  public:
    virtual ~ITalkable() = default;
    virtual void Talk() = 0;
};
