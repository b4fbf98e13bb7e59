// The engine's audio API in namespace CocosDenshion.
#pragma once
