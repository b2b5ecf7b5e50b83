#pragma once

// Base of the objects that list items carry (appointments, groups, reminders). The list item
// owns its object, so removing or clearing items frees them.
class TListItemObject {
public:
    virtual ~TListItemObject() = default;
};
