#pragma once
// The document templates as earlier versions of the program shipped them:
// file name of the folder BD and the SHA-256 of its contents. A data root's
// template equal to one of these was never edited by the firm, and is
// brought up to the shipped one at start (with the labels that print in
// Basque); a template the firm edited is left as it is. Append the hash of
// every template version that a release replaces.

namespace BaseDatos {

inline constexpr const char* kPlantillasAnteriores[] = {
    "CDBT.html 4be48d67f7c640ccbdb67dd3b8266ef51b2187428a1d05cee18c656eaa7c230a",
    "CDBT.html 4c2f77e2aa58bbd199a8ba5d5b417612708a83b2463014c15d64c4c4d2c58757",
    "CDBT.html 9a002a72d69eee6c35753fd56aeb9f5eab309f4b80ca632368fec3a587164184",
    "CIBT.html 116837ed4f6a5691f21e776f47592dcc85812cdc4c33a9b610b1d8294d75bce0",
    "CIBT.html 1b35cf1e0e34631c3aa43a8f7bcfb962b24aff0ef9007a8ab3464980ef74227f",
    "CIBT.html 259a46e8e9b91f971e585fd3444557ee0ba85bf45e83883bc29c3c95a16e4cfd",
    "CIBT.html 8277b6089f31147c3ef9d26462afe78fbab53b9e10785668f064ca88b5cec078",
    "MT.html 6aac047843973f09eafc51cb0bcadeee24b7094b0f06a233385ee28ff4f1a91d",
    "MT2.html e2e3d41bbe74f6d3392cc8510484e825963ddbccfdc38156c492b5823d33b7bd",
    "MT2C.html fed386b9fa4db0b5da60178e68152b8c9049ebc5766791c265910fce23a7afbe",
    "MT3.html 83daff14c69576cdb2f82208e9138d22efdf1e4b7e57b32d245c6618448d5788",
    "MT3C.html f9ae33b495c2ff35c8e6e76ab6ac55bd4b6faf75b8d8f6b92fa4110e1c8a9233",
    "MTC.html e1032078da6a632f394f4f31162e32302bb0c137936acb09842f0ffb040980dc",
    "MT_cuadro.html 3948f5b0b1a4b916a755dc1c3a3a80f3f0e98a92cc23468ac6a830e25c50c0f5",
    "MT_cuadro.html 7798a2392cab983862c619f2402ee7240e68fa61f5a9cf46213baf8f80dfa848",
    "MT_cuadro.html 9bc5bdac0cb06d22557b021e9fce3abb44dd76c661fc03043b5d56a33a375a02",
    "MT_cuadro.html d8356271cd7c33650722cd257211bb1509933fdc12a30530bf2229ab082576a6",
    "MT_esquema.html 2c9c7f937dd9db7ce9940aaf6ac42c4a6f645809556ed3c19d54bab25142389b",
    "MT_firma.html 1929bf7c289a0d3ab2633364ce7ee36977f285cbd05287a0f5c57add522947dc",
    "MT_firma.html 891567021acd57ebed0f23b00ac0885800176913d8ba964a38b7380af3106a4b",
    "MT_firma.html e6da37c3a6b7b6c8d88f753b21779680ebc1be41488d502363d7d62489290448",
    "MT_general.html 0892ebaff6fea9d96ac80d569b4364562af85f49cd6566cca871cd860bae5e71",
    "MT_general.html 4647ef7ada03d10cf38f2b58283590c25528d1baf700c6f56284313a3f07c545",
    "MT_general.html b5b19893989936d6f47565e5e633f2a3791f51264344c6aab1133298cca3af72",
    "MT_general.html ff6c9d9137647ae63b833fb5f60d2710178d066da33e2360d8c15e255992dcf0",
    "SPSBT.html 1b57f13f5a28b79a4dd46654bc7955e87652adcec6651fb409884b5f641356b2",
    "SPSBT.html 2741ee09deccc3d181e75cdb2a49d4e0401368a97ce57ab3e8edd8fd19cac878",
    "SPSBT.html 501a422694bfad663e5dbb301a8b1a7901d9bc3dc969b157ccae4207765fd411",
    "cabecera.html 01b7c73387b4489bb7d0fc1f4bad3f64481ae508bdba106813bf0293495d7810",
    "caracteristicas.html 18191ee728391411c9f2d46a9a24abe02a44b284cf9bc1c04060321bf517053f",
    "caracteristicas.html 3358e0f033c567a261f4f67d254c457f1b535a7d8e2c9dbc5971fd788f3f5e12",
    "caracteristicas.html 979dea8c9c74f2de283a71d427779825c1bca47b265c9c8842afd4d3af0c5c69",
    "caracteristicas.html b8fa61bd0463e72370f536799c1a944f6ff91fadee6bb043c428a2f20cc75ddd",
    "emplazamiento.html 0b2a309d142cd1f171f1ab692a9438e996d726ab94a7a77f8f3c4699bac85cff",
    "emplazamiento.html 9580a3c74a888f3e00a7c18598699b80bdfb8220a98a30cd27d296716643078e",
    "emplazamiento.html d732156555dd31e3e7d1a6ef6962fbd500726f6a2484a02888db1db22eb64e42",
    "empresa.html 9edf9768937f8f135d8e13fccc6a835cb3e6a28c37d4acae956fe31c74f0a056",
    "empresa.html a91bed606d43c6cb26ccbe5a1a9a3bffdc6d77eab340180609a70aadebcd5bf0",
    "empresa.html c13d17cd8dfc020105c7c2c22351354f76c7b2407d9a50b2f26d297b16be952a",
    "titular.html 4b44193dc434e238c0e089c922df04c037e1c86101cc588c8d91c6e2f9c3d954",
    "titular.html 61e2eaf070e8f8a2033659bcc4c4507a2874e425575bb7ae3c19ea59e36bb037",
    "titular.html bdd46cc901bdb9005b872833056acb386c37b8bb9f2c5a79b83c77d6ba7a1189",
};

} // namespace BaseDatos
