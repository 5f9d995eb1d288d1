// Animations in load order, bound to a model's frames by track name in one of three
// slots so that one evaluation drives up to three models.
#pragma once
#include <cstdint>
#include <vector>

class CM3DAnimation;
class CM3DFrame;

class CM3DAnimationList
{
public:
    CM3DAnimationList() = default;
    virtual ~CM3DAnimationList();
    CM3DAnimationList(const CM3DAnimationList&) = delete;
    CM3DAnimationList& operator=(const CM3DAnimationList&) = delete;

    // Reads the file into a new animation appended to the list; null (list unchanged)
    // when it is refused.
    CM3DAnimation* Load(const char* szPath, int32_t word);
    int BindToFrames(CM3DFrame* pRoot, int slot);
    void UnbindAll();

    void Add(CM3DAnimation* pAnimation);
    CM3DAnimation* Get(int i) const;
    int Count() const { return int(m_animations.size()); }

private:
    std::vector<CM3DAnimation*> m_animations;
};
