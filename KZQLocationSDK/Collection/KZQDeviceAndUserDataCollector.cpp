#include "KZQLocationSDK/Collection/KZQDeviceAndUserDataCollector.hpp"

#include <cstdio>
#include <cstdlib>

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/TimeZone.hpp"
#include "Platform/UI/Screen.hpp"

namespace kzq {
namespace {

// ISO 639-1 to ISO 639-2/T.
const std::map<std::string, std::string> kLanguages{
    {"aa", "aar"}, {"ab", "abk"}, {"ae", "ave"}, {"af", "afr"}, {"ak", "aka"}, {"am", "amh"}, {"an", "arg"},
    {"ar", "ara"}, {"as", "asm"}, {"av", "ava"}, {"ay", "aym"}, {"az", "aze"}, {"ba", "bak"}, {"be", "bel"},
    {"bg", "bul"}, {"bh", "bih"}, {"bi", "bis"}, {"bm", "bam"}, {"bn", "ben"}, {"bo", "bod"}, {"br", "bre"},
    {"bs", "bos"}, {"ca", "cat"}, {"ce", "che"}, {"ch", "cha"}, {"co", "cos"}, {"cr", "cre"}, {"cs", "ces"},
    {"cu", "chu"}, {"cv", "chv"}, {"cy", "cym"}, {"da", "dan"}, {"de", "deu"}, {"dv", "div"}, {"dz", "dzo"},
    {"ee", "ewe"}, {"el", "ell"}, {"en", "eng"}, {"eo", "epo"}, {"es", "spa"}, {"et", "est"}, {"eu", "eus"},
    {"fa", "fas"}, {"ff", "ful"}, {"fi", "fin"}, {"fj", "fij"}, {"fo", "fao"}, {"fr", "fra"}, {"fy", "fry"},
    {"ga", "gle"}, {"gd", "gla"}, {"gl", "glg"}, {"gn", "grn"}, {"gu", "guj"}, {"gv", "glv"}, {"ha", "hau"},
    {"he", "heb"}, {"hi", "hin"}, {"ho", "hmo"}, {"hr", "hrv"}, {"ht", "hat"}, {"hu", "hun"}, {"hy", "hye"},
    {"hz", "her"}, {"ia", "ina"}, {"id", "ind"}, {"ie", "ile"}, {"ig", "ibo"}, {"ii", "iii"}, {"ik", "ipk"},
    {"io", "ido"}, {"is", "isl"}, {"it", "ita"}, {"iu", "iku"}, {"ja", "jpn"}, {"jv", "jav"}, {"ka", "kat"},
    {"kg", "kon"}, {"ki", "kik"}, {"kj", "kua"}, {"kk", "kaz"}, {"kl", "kal"}, {"km", "khm"}, {"kn", "kan"},
    {"ko", "kor"}, {"kr", "kau"}, {"ks", "kas"}, {"ku", "kur"}, {"kv", "kom"}, {"kw", "cor"}, {"ky", "kir"},
    {"la", "lat"}, {"lb", "ltz"}, {"lg", "lug"}, {"li", "lim"}, {"ln", "lin"}, {"lo", "lao"}, {"lt", "lit"},
    {"lu", "lub"}, {"lv", "lav"}, {"mg", "mlg"}, {"mh", "mah"}, {"mi", "mri"}, {"mk", "mkd"}, {"ml", "mal"},
    {"mn", "mon"}, {"mr", "mar"}, {"ms", "msa"}, {"mt", "mlt"}, {"my", "mya"}, {"na", "nau"}, {"nb", "nob"},
    {"nd", "nde"}, {"ne", "nep"}, {"ng", "ndo"}, {"nl", "nld"}, {"nn", "nno"}, {"no", "nor"}, {"nr", "nbl"},
    {"nv", "nav"}, {"ny", "nya"}, {"oc", "oci"}, {"oj", "oji"}, {"om", "orm"}, {"or", "ori"}, {"os", "oss"},
    {"pa", "pan"}, {"pi", "pli"}, {"pl", "pol"}, {"ps", "pus"}, {"pt", "por"}, {"qu", "que"}, {"rm", "roh"},
    {"rn", "run"}, {"ro", "ron"}, {"ru", "rus"}, {"rw", "kin"}, {"sa", "san"}, {"sc", "srd"}, {"sd", "snd"},
    {"se", "sme"}, {"sg", "sag"}, {"si", "sin"}, {"sk", "slk"}, {"sl", "slv"}, {"sm", "smo"}, {"sn", "sna"},
    {"so", "som"}, {"sq", "sqi"}, {"sr", "srp"}, {"ss", "ssw"}, {"st", "sot"}, {"su", "sun"}, {"sv", "swe"},
    {"sw", "swa"}, {"ta", "tam"}, {"te", "tel"}, {"tg", "tgk"}, {"th", "tha"}, {"ti", "tir"}, {"tk", "tuk"},
    {"tl", "tgl"}, {"tn", "tsn"}, {"to", "ton"}, {"tr", "tur"}, {"ts", "tso"}, {"tt", "tat"}, {"tw", "twi"},
    {"ty", "tah"}, {"ug", "uig"}, {"uk", "ukr"}, {"ur", "urd"}, {"uz", "uzb"}, {"ve", "ven"}, {"vi", "vie"},
    {"vo", "vol"}, {"wa", "wln"}, {"wo", "wol"}, {"xh", "xho"}, {"yi", "yid"}, {"yo", "yor"}, {"za", "zha"},
    {"zh", "zho"}, {"zu", "zul"},
};

// The kind of device (tablet, phone, other) is told by the platform's model
// name, "iPad" or "iPhone" (and "iPod", a phone's kind): the desktop's device
// information has no other idiom to read.
std::string pixelDensity(const std::string& model, double scale) {
    if (model.rfind("iPad", 0) == 0) {
        return scale > 1.5 ? "264" : "132";
    }
    if (model.rfind("iPhone", 0) == 0 || model.rfind("iPod", 0) == 0) {
        return scale > 2.5 ? "401" : "326";
    }
    return "326";
}

} // namespace

const std::map<std::string, std::string>& KZQDeviceAndUserDataCollector::localeISO639_1_to_639_2_mapping() {
    return kLanguages;
}

std::optional<std::string> KZQDeviceAndUserDataCollector::currentLocaleLanguageCode() {
    const std::string locale = platform::DeviceInfo::current().localeIdentifier;
    const std::string language = locale.substr(0, locale.find_first_of("_-@"));
    auto it = kLanguages.find(language);
    return it == kLanguages.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string KZQDeviceAndUserDataCollector::timezoneText(int secondsFromGMT) {
    const int seconds = std::abs(secondsFromGMT);
    char text[16];
    std::snprintf(text, sizeof text, "%s%02d%02d", secondsFromGMT < 0 ? "-" : "+", seconds / 3600,
                  (seconds / 60) % 60);
    return text;
}

void KZQDeviceAndUserDataCollector::collectSpecificDataTypeWithCompletion(DataCompletion completion) {
    backgroundQueue()->async([completion = std::move(completion)] {
        const auto info = platform::DeviceInfo::current();
        auto screen = platform::Screen::main();
        const auto bounds = screen->bounds();
        const double scale = screen->scale();

        auto data = std::make_shared<KZQDeviceAndUserData>();
        data->homeMCC = info.mobileCountryCode;
        data->homeMNC = info.mobileNetworkCode;
        data->screenResolution = std::to_string(static_cast<int>(bounds.width * scale)) + "x" +
                                 std::to_string(static_cast<int>(bounds.height * scale));
        if (!info.hardwareMachine.empty()) {
            data->deviceModel = info.hardwareMachine;
        }
        data->deviceBrand = "Apple";
        data->deviceManufacturer = "Apple";
        data->operatingSystem = "iOS";
        data->osVersion = info.systemVersion;
        data->pixelDensity = pixelDensity(info.model, scale);
        data->timezone = timezoneText(platform::TimeZone::currentSecondsFromGMT());
        data->localeLanguage = currentLocaleLanguageCode();
        data->keyboardLanguage = info.keyboardLanguage;
        completion(data);
    });
}

} // namespace kzq
