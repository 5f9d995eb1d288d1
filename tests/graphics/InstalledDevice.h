// A device object installed as the global one while the holder lives: the renderer's
// entry points, textures, meshes and models draw on its render context.
#pragma once
#include "app/CDevice.h"
#include "graphics/renderer/CRenderContext.h"

class InstalledDevice
{
public:
    InstalledDevice() : m_pPrevious(CDevice::GetInstance()) { CDevice::SetInstance(&m_device); }
    ~InstalledDevice() { CDevice::SetInstance(m_pPrevious); }
    InstalledDevice(const InstalledDevice&) = delete;
    InstalledDevice& operator=(const InstalledDevice&) = delete;

    CDevice& Device() { return m_device; }
    CRenderContext* Context() const { return m_device.m_pRenderContext; }

private:
    CDevice m_device{nullptr};
    CDevice* m_pPrevious;
};
