#pragma once

/// What the talk button of the interaction display offers: a tavern character that speaks.
class ITalkable {
  public:
    virtual ~ITalkable() = default;
    virtual void Talk() = 0;
};
