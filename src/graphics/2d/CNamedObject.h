// An object a scene keeps by name; deleted through its virtual destructor.
#pragma once

class CNamedObject
{
public:
    virtual ~CNamedObject() = default;
};
