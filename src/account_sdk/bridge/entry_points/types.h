#pragma once

#include <cstdint>

/// The C types of the native libraries' entry points, which the managed side and the stand-ins share.
namespace ostra::native {

/// A bridge block, or null. Passed in, it belongs to the callee; passed out, to the caller.
using Block = void*;
/// A callback pointer from CallbackHelper, which the native side releases once.
using Pointer = void*;
using Handle = std::int32_t;
using GroupId = std::uint32_t;
/// A boolean, as it crosses a call: 0 or 1, and any other value is true.
using Flag = std::int32_t;

using AllocateFunction = std::int32_t (*)(std::int32_t numberOfBytes, void** block) noexcept;
using DeallocateFunction = void (*)(void* block) noexcept;
using ReleaseFunction = void (*)(Pointer callback);
using UniqueHandleFunction = std::int32_t (*)();
using JobFunction = void (*)(Handle job);
using JobQuery = Flag (*)(Handle job);

/// Completion routines and listeners: the callback pointer, then what is delivered.
using Routine0 = void (*)(Pointer callback);
using Routine1 = void (*)(Pointer callback, Block first);
using Routine2 = void (*)(Pointer callback, Block first, Block second);
using Routine3 = void (*)(Pointer callback, Block first, Block second, Block third);
using FlagRoutine = void (*)(Pointer callback, Flag value);
using FlagErrorRoutine = void (*)(Pointer callback, Flag value, Block error);
using ErrorFlagRoutine = void (*)(Pointer callback, Block error, Flag value);
using FlagTextErrorRoutine = void (*)(Pointer callback, Flag value, Block text, Block error);
using IndexRoutine = void (*)(Pointer callback, std::uint32_t userIndex);
using IndexBlockRoutine = void (*)(Pointer callback, std::uint32_t userIndex, Block block);
using HandleRoutine = void (*)(Pointer callback, Handle object);
using HandleErrorRoutine = void (*)(Pointer callback, Handle handle, Block error);
using HandleValueRoutine = void (*)(Pointer callback, Handle object, std::uint32_t value);
using ValueIndexRoutine = void (*)(Pointer callback, std::uint32_t value, std::uint32_t userIndex);
using TextValueIndexRoutine = void (*)(Pointer callback, Block text, std::uint32_t value, std::uint32_t userIndex);
using UserUpdateRoutine = void (*)(Pointer callback, std::uint32_t action, Handle user, std::uint32_t userIndex);

}  // namespace ostra::native
