/*
 * Plays a round robin of players 1 to 7, taken from one numbered schedule, and turns results into
 * a score table. The window's run plays the games one after another on the shared game, records
 * each result and writes the table at the end. The console's path gives each game an object of its
 * own, on several threads if asked, and hands the finished games to a callback that does any
 * tallying.
 */
#include "Tournoi.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "Controleur.h"
#include "PartieMachines.h"
#include "PositionTexte.h"

void CommencerTournoi(ResultatsTournoi& t) {
    t = ResultatsTournoi{};
}

// The cell holds the left player's score: 2 for a win, 1 for a draw, 0 for a loss. Each game
// shares out 2 points, and a result other than 1 or 2 counts as a draw.
void MarquerResultat(ResultatsTournoi& t, int32_t gauche, int32_t droit, int32_t resultat) {
    switch (resultat) {
    case 1:
        t.croise[gauche][droit] = 2;
        t.points[gauche] += 2;
        break;
    case 2:
        t.croise[gauche][droit] = 0;
        t.points[droit] += 2;
        break;
    default:
        t.croise[gauche][droit] = 1;
        t.points[gauche] += 1;
        t.points[droit] += 1;
        break;
    }
}

// Needs the final points, so it runs after the last game. Beating a player who ends on 8 points
// adds 8; a draw adds nothing.
void CalculerSdos(ResultatsTournoi& t) {
    for (int32_t k = 1; k <= 7; ++k)
        t.sdos[k] = 0;
    for (int32_t l = 1; l <= 7; ++l)
        for (int32_t r = 1; r <= 7; ++r) {
            // No game is played on the diagonal, and a 0 there would read as a win for the right
            // side.
            if (l == r) continue;
            if (t.croise[l][r] == 2)
                t.sdos[l] += t.points[r];
            else if (t.croise[l][r] == 0)
                t.sdos[r] += t.points[l];
        }
}

std::string TexteResultatsTournoi(const ResultatsTournoi& t) {
    std::string texte;
    char tampon[64];
    auto ajoute = [&](const char* format, auto v) {
        std::snprintf(tampon, sizeof tampon, format, v);
        texte += tampon;
    };
    texte += "            ";
    for (int32_t k = 1; k <= 7; ++k)
        ajoute("%12s", NomsJoueurs[k]);
    texte += "\n";
    for (int32_t l = 1; l <= 7; ++l) {
        ajoute("%-12s", NomsJoueurs[l]);
        for (int32_t r = 1; r <= 7; ++r)
            ajoute("%12d", t.croise[l][r]);
        texte += "\n";
    }
    texte += "\n\nNom         Score SDOS \n";
    for (int32_t k = 1; k <= 7; ++k) {
        ajoute("%-12s", NomsJoueurs[k]);
        ajoute("%5d", t.points[k]);
        ajoute("%4d", t.sdos[k]);
        texte += "\n";
    }
    return texte;
}

std::vector<PartieDuTournoi> PartiesDuTournoi() {
    std::vector<PartieDuTournoi> parties;
    // The number is the index plus one: games 1 to 6 put player 1 on the left against 2 to 7, game
    // 7 is player 2 against 1, and the last is 42.
    for (int32_t l = 1; l <= 7; ++l)
        for (int32_t r = 1; r <= 7; ++r)
            if (l != r) parties.push_back({static_cast<int32_t>(parties.size()) + 1, l, r, {}});
    return parties;
}

namespace {

// The window's tournament: one game after another on the window's game.
class TournoiFenetre : public Deroulement {
  public:
    TournoiFenetre(Partie& p, Affichage& a, std::string fichier, LanceurPartie lancer)
        : p_(p), a_(a), fichier_(std::move(fichier)), lancer_(lancer ? lancer : LancerPartieClick),
          gaucheAvant_(p.joueurGauche), droitAvant_(p.joueurDroit) {
        CommencerTournoi(resultats_);
        a_.AfficherScores(resultats_);
    }

    // Loops until a game asks for a search or none is left. When the current run needs nothing
    // more, its result is recorded and the next game begins within the same call. After the last
    // one Finir runs once, and later calls just return false.
    bool Besoin(Requete& r) override {
        for (;;) {
            if (partie_ && partie_->Besoin(r)) return true;
            if (enCours_) FinirPartie();
            if (suivante_ == parties_.size()) {
                if (!fini_) Finir();
                return false;
            }
            CommencerPartie(parties_[suivante_++]);
        }
    }
    void Prendre(const Reponse& r) override { partie_->Prendre(r); }

  private:
    void CommencerPartie(const PartieDuTournoi& partie) {
        // The players are set before the launch because LancerPartieClick picks the kind of run
        // from them.
        p_.joueurGauche = partie.gauche;
        p_.joueurDroit = partie.droit;
        NouveauClick(p_, a_);
        a_.AfficherNomsJoueurs();
        a_.DebutPartieTournoi(partie.numero);
        enCours_ = &partie;
        partie_ = lancer_(p_, a_);
    }
    // Reads p_.issue before the next game can overwrite it; clearing enCours_ keeps this game from
    // being counted twice.
    void FinirPartie() {
        MarquerResultat(resultats_, enCours_->gauche, enCours_->droit, p_.issue.resultat);
        a_.AfficherScores(resultats_);
        a_.FinPartieTournoi(enCours_->numero);
        enCours_ = nullptr;
        partie_.reset();
    }
    void Finir() {
        fini_ = true;
        CalculerSdos(resultats_);
        p_.joueurGauche = gaucheAvant_;
        p_.joueurDroit = droitAvant_;
        a_.AfficherNomsJoueurs();
        const bool ecrit = EcrireFichierTexte(fichier_.c_str(), TexteResultatsTournoi(resultats_));
        if (!ecrit) a_.AfficherMessage("Impossible d'ecrire ResultaTournoi!");
        a_.FinTournoi(resultats_, ecrit);
    }

    Partie& p_;
    Affichage& a_;
    std::string fichier_;
    LanceurPartie lancer_;
    int32_t gaucheAvant_, droitAvant_;
    ResultatsTournoi resultats_{};
    std::vector<PartieDuTournoi> parties_ = PartiesDuTournoi();
    std::size_t suivante_ = 0;
    // Points into parties_, which must therefore not grow or shrink during the run.
    const PartieDuTournoi* enCours_ = nullptr;
    std::unique_ptr<Deroulement> partie_;
    bool fini_ = false;
};

// One game of the console's tournament from a new game, on a game object of its own.
IssuePartie JouerPartieNeuve(int32_t gauche, int32_t droit, Chercheur& moteur) {
    Partie partie;
    partie.position = PositionInitiale();
    InitialiserHorloges(partie.pendule);
    partie.pendule.trait = CoteGauche;
    partie.joueurGauche = gauche;
    partie.joueurDroit = droit;
    // The run keeps references to this object and to `partie`, so both must live until Derouler
    // returns.
    Affichage muet;
    Derouler(LancerPartieClick(partie, muet), moteur);
    return partie.issue;
}

} // namespace

std::unique_ptr<Deroulement> ActiverTournoi1Click(Partie& p, Affichage& a, std::string fichier,
                                                  LanceurPartie lancer) {
    // No results could ever go there: said before the games, not after them.
    if (CibleEstDossier(fichier.c_str())) {
        a.AfficherMessage("Impossible d'ecrire ResultaTournoi!");
        return nullptr;
    }
    return std::make_unique<TournoiFenetre>(p, a, std::move(fichier), lancer);
}

void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         Moteur moteur) {
    JouerPartiesTournoi(fils, fin, JouerPartieNeuve, moteur);
}

void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         const JoueurDePartie& jouerPartie, Moteur moteur) {
    std::vector<PartieDuTournoi> parties = PartiesDuTournoi();

    if (fils <= 1) {
        Chercheur chercheur(moteur);
        for (PartieDuTournoi& p : parties) {
            p.issue = jouerPartie(p.gauche, p.droit, chercheur);
            fin(p);
        }
        return;
    }
    std::mutex verrou;
    std::condition_variable finie;
    std::vector<char> jouee(parties.size(), 0);
    std::atomic<std::size_t> prochaine{0};
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < fils; ++t)
        threads.emplace_back([&] {
            Chercheur chercheur(moteur);
            // The atomic counter gives each index to one thread only; an index past the end stops
            // the thread.
            for (std::size_t i; (i = prochaine++) < parties.size();) {
                parties[i].issue = jouerPartie(parties[i].gauche, parties[i].droit, chercheur);
                {
                    // Setting the flag under the lock avoids a missed wake-up and makes the issue
                    // written just before visible to the waiting thread.
                    const std::lock_guard<std::mutex> garde(verrou);
                    jouee[i] = 1;
                }
                finie.notify_all();
            }
        });
    // Reports in schedule order: if game 2 ends before game 1, it still comes second. `fin` runs
    // on the calling thread with the lock released, so a slow callback does not hold up the
    // workers.
    for (std::size_t i = 0; i < parties.size(); ++i) {
        {
            std::unique_lock<std::mutex> garde(verrou);
            finie.wait(garde, [&] { return jouee[i] != 0; });
        }
        fin(parties[i]);
    }
    for (std::thread& t : threads)
        t.join();
}
