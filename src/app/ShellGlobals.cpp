/*
 * Defines the shell's shared state as it stands before start-up: inactive, portrait, no keys held
 * and no objects built.
 */
#include "app/ShellGlobals.h"

char g_szExeDir[260];

uint8_t g_bActive = 0;
uint8_t g_bLandscape = 0;
int g_nDisplayOrientation = 0;
int g_nScreenWidth = 240;
int g_nScreenHeight = 320;
KeyBits g_nKeyBits = 0;
uint8_t g_bShiftDown = 0;
uint8_t g_bPenDown = 0;
int g_nPenX = 0;
int g_nPenY = 0;
CApp* g_pApp = nullptr;
CDevice* g_pDevice = nullptr;
uint32_t g_nSecondStart = 0;
uint32_t g_nFrameCount = 0;
uint32_t g_nLastTick = 0;
uint8_t g_bInterrupted = 0;
