#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "account_sdk/authentication/age_compliance_service.h"
#include "account_sdk/authentication/authentication_error.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Service = ostra::authentication::AgeComplianceService;
using Code = ostra::authentication::AgeComplianceError::Code;
using ostra::foundation::Error;
using Outcome = std::optional<Error>;

constexpr const char* kAgeDomain = "ostra.authentication.age";
/// Under this age a user is under age, wherever the stand-in is.
constexpr int kAdultAge = 13;

/// A date of birth as the number YYYYMMDD.
struct AgeRecord {
    std::int64_t dateOfBirth = 0;
    std::string country;
    bool valid = false;
};

struct AgeState {
    std::mutex mutex;
    std::map<std::uint32_t, AgeRecord> stored;
    std::map<std::uint32_t, Handle> names;
};

Outcome Missing() {
    return Failure(kAgeDomain, static_cast<std::uint32_t>(Code::MISSING_USER_AGE_INFO), "No valid age is known.");
}

int AgeOn(std::int64_t dateOfBirth) {
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const auto now = static_cast<int>(today.year()) * 10000 +
                     static_cast<int>(static_cast<unsigned>(today.month())) * 100 +
                     static_cast<int>(static_cast<unsigned>(today.day()));
    return static_cast<int>((now - dateOfBirth) / 10000);
}

/// Answers a compliance check with a new native answer object.
void Answer(Handle service, HandleErrorRoutine routine, GroupId group, Pointer callback,
            const std::optional<AgeRecord>& record) {
    Outcome error;
    Handle answer = 0;
    if (!record || !record->valid) {
        error = Missing();
    } else {
        answer = Core::Get().Name({.kind = "ageAnswer",
                                   .hub = HubOf(service),
                                   .data = std::make_shared<bool>(AgeOn(record->dateOfBirth) < kAdultAge)});
    }
    Core::Get().Post(HubOf(service), group, [=] { routine(callback, answer, Give(error)); }, callback);
}

}  // namespace

extern "C" {

std::int32_t ostra_authentication_AgeComplianceService_createService(Handle service, Handle hub) {
    return Safely([&] {
        Core::Get().Adopt(service, {.kind = "age", .hub = hub, .data = std::make_shared<AgeState>()});
        return 0;
    });
}

void ostra_authentication_AgeComplianceService_initialize(Handle service, Routine1 routine, GroupId group,
                                                          Pointer callback) {
    Safely([&] {
        Core::Get().Listen(HubOf(service), fmt::format("age.{}", service),
                           {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

Handle ostra_authentication_AgeComplianceService_getUserAgeInfo(Handle service, std::uint32_t userIndex) {
    return Safely([&] {
        const auto state = DataOf<AgeState>(service);
        if (!state) return 0;
        const std::lock_guard lock(state->mutex);
        auto& name = state->names[userIndex];
        if (name == 0 || !Core::Get().Find(name)) {
            name = Core::Get().Name({.kind = "ageInfo",
                                     .hub = HubOf(service),
                                     .data = std::make_shared<AgeRecord>(state->stored[userIndex])});
        }
        return name;
    });
}

void ostra_authentication_AgeComplianceService_setUserAgeInfo(Handle service, std::uint32_t userIndex, Handle info,
                                                              Routine1 routine, GroupId group, Pointer callback) {
    Safely([&] {
        Outcome error;
        const auto state = DataOf<AgeState>(service);
        const auto record = DataOf<AgeRecord>(info);
        if (!state || !record) {
            error = Missing();
        } else {
            const std::lock_guard lock(state->mutex);
            state->stored[userIndex] = *record;
        }
        Complete(HubOf(service), group, routine, callback, [error] { return std::make_tuple(Give(error)); });
    });
}

void ostra_authentication_AgeComplianceService_checkAgeCompliance_0(Handle service, std::uint32_t userIndex,
                                                                    HandleErrorRoutine routine, GroupId group,
                                                                    Pointer callback) {
    Safely([&] {
        std::optional<AgeRecord> record;
        if (const auto state = DataOf<AgeState>(service)) {
            const std::lock_guard lock(state->mutex);
            const auto found = state->stored.find(userIndex);
            if (found != state->stored.end()) record = found->second;
        }
        Answer(service, routine, group, callback, record);
    });
}

void ostra_authentication_AgeComplianceService_checkAgeCompliance_1(Handle service, Handle info,
                                                                    HandleErrorRoutine routine, GroupId group,
                                                                    Pointer callback) {
    Safely([&] {
        const auto record = DataOf<AgeRecord>(info);
        Answer(service, routine, group, callback, record ? std::optional(*record) : std::nullopt);
    });
}

void ostra_authentication_AgeComplianceService_checkGeoRequirements(Handle service, Block defaultCountry,
                                                                    Routine2 routine, GroupId group, Pointer callback) {
    Safely([&] {
        const auto country = TakeText(defaultCountry);
        Service::GeoRequirements requirements;
        requirements.minLegalRegAge = kAdultAge;
        requirements.minLegalContactAge = 16;
        requirements.minAgeWithConsent = std::to_string(kAdultAge);
        requirements.country = country.empty() ? "US" : country;
        Service::GeoRequirementsResponse response;
        response.geoRequirements = std::move(requirements);
        Complete(HubOf(service), group, routine, callback,
                 [response] { return std::make_tuple(Give(std::optional(response)), Give(Outcome())); });
    });
}

void ostra_authentication_AgeComplianceService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

std::int64_t ostra_authentication_AgeComplianceService_UserAgeInfo_getDateOfBirth(Handle info) {
    return Safely([&] {
        const auto record = DataOf<AgeRecord>(info);
        return record ? record->dateOfBirth : 0;
    });
}

void ostra_authentication_AgeComplianceService_UserAgeInfo_setDateOfBirth_0(Handle info, std::int64_t value) {
    Safely([&] {
        if (const auto record = DataOf<AgeRecord>(info)) record->dateOfBirth = value;
    });
}

/// Takes "YYYY-MM-DD".
Flag ostra_authentication_AgeComplianceService_UserAgeInfo_setDateOfBirth_1(Handle info, Block dob) {
    return Safely([&] {
        const auto text = TakeText(dob);
        const auto record = DataOf<AgeRecord>(info);
        int year = 0;
        int month = 0;
        int day = 0;
        char rest = 0;
        if (!record || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) return 0;
        if (!std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day)))
                 .ok()) {
            return 0;
        }
        record->dateOfBirth = year * 10000LL + month * 100 + day;
        return 1;
    });
}

Block ostra_authentication_AgeComplianceService_UserAgeInfo_getFormattedDateOfBirth(Handle info) {
    return Safely([&] {
        const auto record = DataOf<AgeRecord>(info);
        if (!record || record->dateOfBirth == 0) return static_cast<void*>(nullptr);
        const auto date = record->dateOfBirth;
        return Give(fmt::format("{:04}-{:02}-{:02}", date / 10000, date / 100 % 100, date % 100));
    });
}

Block ostra_authentication_AgeComplianceService_UserAgeInfo_getCountryCode(Handle info) {
    return Safely([&] {
        const auto record = DataOf<AgeRecord>(info);
        return record ? Give(record->country) : nullptr;
    });
}

void ostra_authentication_AgeComplianceService_UserAgeInfo_setCountryCode(Handle info, Block value) {
    Safely([&] {
        auto country = TakeText(value);
        if (const auto record = DataOf<AgeRecord>(info)) record->country = std::move(country);
    });
}

Flag ostra_authentication_AgeComplianceService_UserAgeInfo_isValid(Handle info) {
    return Safely([&] {
        const auto record = DataOf<AgeRecord>(info);
        return record && record->valid ? 1 : 0;
    });
}

void ostra_authentication_AgeComplianceService_UserAgeInfo_setValid(Handle info, Flag value) {
    Safely([&] {
        if (const auto record = DataOf<AgeRecord>(info)) record->valid = value != 0;
    });
}

void ostra_authentication_AgeComplianceService_UserAgeInfo_destroy(Handle info) {
    Safely([&] { Core::Get().Unname(info); });
}

Flag ostra_authentication_AgeComplianceService_AgeComplianceResponse_isUnderage(Handle response) {
    return Safely([&] {
        const auto underage = DataOf<bool>(response);
        return underage && *underage ? 1 : 0;
    });
}

void ostra_authentication_AgeComplianceService_AgeComplianceResponse_setUnderage(Handle response, Flag value) {
    Safely([&] {
        if (const auto underage = DataOf<bool>(response)) *underage = value != 0;
    });
}

void ostra_authentication_AgeComplianceService_AgeComplianceResponse_destroy(Handle response) {
    Safely([&] { Core::Get().Unname(response); });
}

}  // extern "C"
