/*
 * Answers country lookups from a fixed table of text lines, cutting the wanted field out of a line
 * each time it is asked for, with nothing parsed ahead or kept. Lookups by row end in field(),
 * which turns a row outside the table into an empty string. Searches walk the rows from 0 upwards
 * and stop at the first match, and each has its own answer for a failed search. The flag functions
 * build on the two-letter code: code to resource path, path to picture. Nothing here changes after
 * start-up, so calls may come in any order.
 */
#include "game/core/Countries.h"

#include "platform/core/SysInfo.h"

#include <array>

namespace {

/// The ISO 3166-1 entries with their English short names, fifteen of them shortened or without
/// accents and apostrophes. Keep the names as they are: a name is what the registry stores for
/// the chosen country and what the online records send, so a "corrected" name would no longer
/// match what players already have.
constexpr std::array<const char*, CountryCount> kCountryLines = {
    "Aruba;AW;ABW;533",
    "Afghanistan;AF;AFG;4",
    "Angola;AO;AGO;24",
    "Anguilla;AI;AIA;660",
    "Aland Islands;AX;ALA;248",
    "Albania;AL;ALB;8",
    "Andorra;AD;AND;20",
    "Netherlands Antilles;AN;ANT;530",
    "United Arab Emirates;AE;ARE;784",
    "Argentina;AR;ARG;32",
    "Armenia;AM;ARM;51",
    "American Samoa;AS;ASM;16",
    "Antarctica;AQ;ATA;10",
    "French Southern Territories;TF;ATF;260",
    "Antigua and Barbuda;AG;ATG;28",
    "Australia;AU;AUS;36",
    "Austria;AT;AUT;40",
    "Azerbaijan;AZ;AZE;31",
    "Burundi;BI;BDI;108",
    "Belgium;BE;BEL;56",
    "Benin;BJ;BEN;204",
    "Burkina Faso;BF;BFA;854",
    "Bangladesh;BD;BGD;50",
    "Bulgaria;BG;BGR;100",
    "Bahrain;BH;BHR;48",
    "Bahamas;BS;BHS;44",
    "Bosnia and Herzegovina;BA;BIH;70",
    "Saint Barthélemy;BL;BLM;652",
    "Belarus;BY;BLR;112",
    "Belize;BZ;BLZ;84",
    "Bermuda;BM;BMU;60",
    "Bolivia, Plurinational State of;BO;BOL;68",
    "Brazil;BR;BRA;76",
    "Barbados;BB;BRB;52",
    "Brunei Darussalam;BN;BRN;96",
    "Bhutan;BT;BTN;64",
    "Bouvet Island;BV;BVT;74",
    "Botswana;BW;BWA;72",
    "Central African Republic;CF;CAF;140",
    "Canada;CA;CAN;124",
    "Cocos (Keeling) Islands;CC;CCK;166",
    "Switzerland;CH;CHE;756",
    "Chile;CL;CHL;152",
    "China;CN;CHN;156",
    "Cote d Ivoire;CI;CIV;384",
    "Cameroon;CM;CMR;120",
    "Congo;CD;COD;180",
    "Congo;CG;COG;178",
    "Cook Islands;CK;COK;184",
    "Colombia;CO;COL;170",
    "Comoros;KM;COM;174",
    "Cape Verde;CV;CPV;132",
    "Costa Rica;CR;CRI;188",
    "Cuba;CU;CUB;192",
    "Christmas Island;CX;CXR;162",
    "Cayman Islands;KY;CYM;136",
    "Cyprus;CY;CYP;196",
    "Czech Republic;CZ;CZE;203",
    "Germany;DE;DEU;276",
    "Djibouti;DJ;DJI;262",
    "Dominica;DM;DMA;212",
    "Denmark;DK;DNK;208",
    "Dominican Republic;DO;DOM;214",
    "Algeria;DZ;DZA;12",
    "Ecuador;EC;ECU;218",
    "Egypt;EG;EGY;818",
    "Eritrea;ER;ERI;232",
    "Western Sahara;EH;ESH;732",
    "Spain;ES;ESP;724",
    "Estonia;EE;EST;233",
    "Ethiopia;ET;ETH;231",
    "Finland;FI;FIN;246",
    "Fiji;FJ;FJI;242",
    "Falkland Islands (Malvinas);FK;FLK;238",
    "France;FR;FRA;250",
    "Faroe Islands;FO;FRO;234",
    "Micronesia;FM;FSM;583",
    "Gabon;GA;GAB;266",
    "United Kingdom;GB;GBR;826",
    "Georgia;GE;GEO;268",
    "Guernsey;GG;GGY;831",
    "Ghana;GH;GHA;288",
    "Gibraltar;GI;GIB;292",
    "Guinea;GN;GIN;324",
    "Guadeloupe;GP;GLP;312",
    "Gambia;GM;GMB;270",
    "Guinea-Bissau;GW;GNB;624",
    "Equatorial Guinea;GQ;GNQ;226",
    "Greece;GR;GRC;300",
    "Grenada;GD;GRD;308",
    "Greenland;GL;GRL;304",
    "Guatemala;GT;GTM;320",
    "French Guiana;GF;GUF;254",
    "Guam;GU;GUM;316",
    "Guyana;GY;GUY;328",
    "Hong Kong;HK;HKG;344",
    "Heard Island and McDonald Islands;HM;HMD;334",
    "Honduras;HN;HND;340",
    "Croatia;HR;HRV;191",
    "Haiti;HT;HTI;332",
    "Hungary;HU;HUN;348",
    "Indonesia;ID;IDN;360",
    "Isle of Man;IM;IMN;833",
    "India;IN;IND;356",
    "British Indian Ocean Territory;IO;IOT;86",
    "Ireland;IE;IRL;372",
    "Iran;IR;IRN;364",
    "Iraq;IQ;IRQ;368",
    "Iceland;IS;ISL;352",
    "Israel;IL;ISR;376",
    "Italy;IT;ITA;380",
    "Jamaica;JM;JAM;388",
    "Jersey;JE;JEY;832",
    "Jordan;JO;JOR;400",
    "Japan;JP;JPN;392",
    "Kazakhstan;KZ;KAZ;398",
    "Kenya;KE;KEN;404",
    "Kyrgyzstan;KG;KGZ;417",
    "Cambodia;KH;KHM;116",
    "Kiribati;KI;KIR;296",
    "Saint Kitts and Nevis;KN;KNA;659",
    "Korea;KR;KOR;410",
    "Kuwait;KW;KWT;414",
    "Lao People s;LA;LAO;418",
    "Lebanon;LB;LBN;422",
    "Liberia;LR;LBR;430",
    "Libyan Arab Jamahiriya;LY;LBY;434",
    "Saint Lucia;LC;LCA;662",
    "Liechtenstein;LI;LIE;438",
    "Sri Lanka;LK;LKA;144",
    "Lesotho;LS;LSO;426",
    "Lithuania;LT;LTU;440",
    "Luxembourg;LU;LUX;442",
    "Latvia;LV;LVA;428",
    "Macao;MO;MAC;446",
    "Saint Martin (French part);MF;MAF;663",
    "Morocco;MA;MAR;504",
    "Monaco;MC;MCO;492",
    "Moldova;MD;MDA;498",
    "Madagascar;MG;MDG;450",
    "Maldives;MV;MDV;462",
    "Mexico;MX;MEX;484",
    "Marshall Islands;MH;MHL;584",
    "Macedonia;MK;MKD;807",
    "Mali;ML;MLI;466",
    "Malta;MT;MLT;470",
    "Myanmar;MM;MMR;104",
    "Montenegro;ME;MNE;499",
    "Mongolia;MN;MNG;496",
    "Northern Mariana Islands;MP;MNP;580",
    "Mozambique;MZ;MOZ;508",
    "Mauritania;MR;MRT;478",
    "Montserrat;MS;MSR;500",
    "Martinique;MQ;MTQ;474",
    "Mauritius;MU;MUS;480",
    "Malawi;MW;MWI;454",
    "Malaysia;MY;MYS;458",
    "Mayotte;YT;MYT;175",
    "Namibia;NA;NAM;516",
    "New Caledonia;NC;NCL;540",
    "Niger;NE;NER;562",
    "Norfolk Island;NF;NFK;574",
    "Nigeria;NG;NGA;566",
    "Nicaragua;NI;NIC;558",
    "Niue;NU;NIU;570",
    "Netherlands;NL;NLD;528",
    "Norway;NO;NOR;578",
    "Nepal;NP;NPL;524",
    "Nauru;NR;NRU;520",
    "New Zealand;NZ;NZL;554",
    "Oman;OM;OMN;512",
    "Pakistan;PK;PAK;586",
    "Panama;PA;PAN;591",
    "Pitcairn;PN;PCN;612",
    "Peru;PE;PER;604",
    "Philippines;PH;PHL;608",
    "Palau;PW;PLW;585",
    "Papua New Guinea;PG;PNG;598",
    "Poland;PL;POL;616",
    "Puerto Rico;PR;PRI;630",
    "Korea;KP;PRK;408",
    "Portugal;PT;PRT;620",
    "Paraguay;PY;PRY;600",
    "Palestinian Territory;PS;PSE;275",
    "French Polynesia;PF;PYF;258",
    "Qatar;QA;QAT;634",
    "Reunion;RE;REU;638",
    "Romania;RO;ROU;642",
    "Russian Federation;RU;RUS;643",
    "Rwanda;RW;RWA;646",
    "Saudi Arabia;SA;SAU;682",
    "Sudan;SD;SDN;736",
    "Senegal;SN;SEN;686",
    "Singapore;SG;SGP;702",
    "South Georgia and the South Sandwich Islands;GS;SGS;239",
    "Saint Helena, Ascension and Tristan da Cunha;SH;SHN;654",
    "Svalbard and Jan Mayen;SJ;SJM;744",
    "Solomon Islands;SB;SLB;90",
    "Sierra Leone;SL;SLE;694",
    "El Salvador;SV;SLV;222",
    "San Marino;SM;SMR;674",
    "Somalia;SO;SOM;706",
    "Saint Pierre and Miquelon;PM;SPM;666",
    "Serbia;RS;SRB;688",
    "Sao Tome and Principe;ST;STP;678",
    "Suriname;SR;SUR;740",
    "Slovakia;SK;SVK;703",
    "Slovenia;SI;SVN;705",
    "Sweden;SE;SWE;752",
    "Swaziland;SZ;SWZ;748",
    "Seychelles;SC;SYC;690",
    "Syrian Arab Republic;SY;SYR;760",
    "Turks and Caicos Islands;TC;TCA;796",
    "Chad;TD;TCD;148",
    "Togo;TG;TGO;768",
    "Thailand;TH;THA;764",
    "Tajikistan;TJ;TJK;762",
    "Tokelau;TK;TKL;772",
    "Turkmenistan;TM;TKM;795",
    "Timor-Leste;TL;TLS;626",
    "Tonga;TO;TON;776",
    "Trinidad and Tobago;TT;TTO;780",
    "Tunisia;TN;TUN;788",
    "Turkey;TR;TUR;792",
    "Tuvalu;TV;TUV;798",
    "Taiwan;TW;TWN;158",
    "Tanzania;TZ;TZA;834",
    "Uganda;UG;UGA;800",
    "Ukraine;UA;UKR;804",
    "United States Minor Outlying Islands;UM;UMI;581",
    "Uruguay;UY;URY;858",
    "United States;US;USA;840",
    "Uzbekistan;UZ;UZB;860",
    "Holy See (Vatican City State);VA;VAT;336",
    "Saint Vincent and the Grenadines;VC;VCT;670",
    "Venezuela;VE;VEN;862",
    "Virgin Islands, British;VG;VGB;92",
    "Virgin Islands, U.S.;VI;VIR;850",
    "Viet Nam;VN;VNM;704",
    "Vanuatu;VU;VUT;548",
    "Wallis and Futuna;WF;WLF;876",
    "Samoa;WS;WSM;882",
    "Yemen;YE;YEM;887",
    "South Africa;ZA;ZAF;710",
    "Zambia;ZM;ZMB;894",
    "Zimbabwe;ZW;ZWE;716",
};

/// Field `index` (0-based) of a line: the text between the semicolons.
QString field(int row, int index) {
    // The array does not check its index, and the cast below would turn -1 into a huge one.
    // Because of this test the -1 of a failed CountryRowByName can be passed on and gives empty
    // text.
    if (row < 0 || row >= CountryCount) return {};
    // Equal start and end make section() return a single field: in "Angola;AO;AGO;24" index 0
    // gives Angola and index 1 gives AO. A semicolon inside a name would shift the fields after
    // it, while commas, as in the Bolivia line, do no harm. The decoding from UTF-8 matters for
    // names with accents.
    return QString::fromUtf8(kCountryLines[size_t(row)]).section(u';', index, index);
}

} // namespace

// Decodes the table anew on each call and returns a list of the caller's own. The entries are
// complete lines with all four fields, so a caller that wants the name alone must split them or
// use CountryName.
QStringList CountryList() {
    QStringList lines;
    lines.reserve(CountryCount);
    // Lines are appended in table order without skipping one, which keeps a position in the list
    // equal to the row the other functions take: position 2 is Angola in both.
    for (const char* line : kCountryLines)
        lines.append(QString::fromUtf8(line));
    return lines;
}

// The result is decoded exactly as the table holds it, without trimming or change of case, so it
// can go straight back into CountryRowByName. Row 0 gives Aruba; a shared name comes back as the
// first of its two rows.
QString CountryName(int row) {
    return field(row, 0);
}

// The code tells apart rows that share a name: the two Congo rows give CD and CG, the two Korea
// rows KR and KP. An empty result is the sign of a bad row that CountryFlagResource relies on.
QString CountryCode(int row) {
    return field(row, 1);
}

// Accepts either case: "pl" and "PL" find the same row. Each row tried is decoded and split again,
// so a caller that needs the index often should keep it.
int CountryFlagIndex(const QString& code) {
    const QString wanted = code.toLower();
    for (int row = 0; row < CountryCount; ++row)
        if (CountryCode(row).toLower() == wanted) return row;
    // Row 0 is also the proper answer for "aw", so the result alone does not tell a match from a
    // miss.
    return 0;
}

// The comparison is exact, case included: "Poland" is found, "poland" is not. An empty name finds
// nothing, since each line starts with a name.
int CountryRowByName(const QString& name) {
    for (int row = 0; row < CountryCount; ++row)
        if (CountryName(row) == name) return row;
    // Unlike the flag search, a miss stays visible here, and the caller decides which row to use
    // instead.
    return -1;
}

// The letters must come in upper case. PLK is cut to PL and finds Poland, while plk becomes pl,
// equals no code of the table and ends at the fallback row. Only the table's side of the
// comparison is converted.
int DefaultCountryRow(const QString& languageAbbreviation) {
    // The language's letters are read as a country code as they come, with no mapping from
    // languages to countries; fewer than two letters match nothing.
    const QString code = languageAbbreviation.left(2);
    if (code.size() < 2) return FallbackCountryRow;
    // The whole abbreviation is never compared with the three-letter codes of the table; the match
    // is on the second field alone.
    for (int row = 0; row < CountryCount; ++row)
        if (CountryCode(row).toUpper() == code) return row;
    return FallbackCountryRow;
}

// Asks for the system's language on each call and keeps no result, so this can be called before
// any other function here.
int DefaultCountryRow() {
    return DefaultCountryRow(SysInfo::languageAbbreviation());
}

// Row 0 gives ":/flags/aw.gif". The lower case is needed because Qt resource names are
// case-sensitive. The path is built from text alone and says nothing about whether the picture
// exists.
QString CountryFlagResource(int row) {
    const QString code = CountryCode(row);
    // Without this test a bad row would give ":/flags/.gif", a path that is not empty, and
    // CountryFlagImage would try to load it.
    if (code.isEmpty()) return {};
    return QStringLiteral(":/flags/") + code.toLower() + QStringLiteral(".gif");
}

// Loads and decodes the picture on each call, so code that paints often should hold on to the
// image.
QImage CountryFlagImage(int row) {
    const QString path = CountryFlagResource(row);
    // A bad row skips the loader, and a failed load also leaves a null image, so one isNull() test
    // covers both.
    return path.isEmpty() ? QImage() : QImage(path);
}
