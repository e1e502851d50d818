/*
 * Declares the event record classes from a single macro table, so that a row is the only place
 * where an event's name and property list are written. The table takes a macro X and applies it to
 * each row; here X declares a class, and the matching source file passes another X that defines
 * the class's Schema function. Creating a record fetches that schema and sizes the value slots
 * from it. Properties are reached by name as text, so a misspelt one still compiles and shows up
 * only as a logged warning when set. A new integer property must also be entered in the integer
 * name set, or it becomes text.
 */
#pragma once
// ZelSDK::NewReport records — one class per new-style analytics event; the
// class name is the event id. The table lists each class with its
// properties in order ("@A".."@F" are the shared property groups).
#include "sdk/report/NewReportJsonPropertiesBase.h"

namespace ZelSDK::NewReport {

// clang-format off
#define VEMT_NEW_REPORT_RECORDS(X) \
    X(in_app_purchase, "action sku") \
    X(pay_show, "sku") \
    X(start, \
      "mode_name activity_name activity_mode mode_level_skin mode_level_error mode_maxscore " \
      "mode_difficulty game_total game_name_last _duration @E game_lang") \
    X(gaming, "mode_level mode_name _duration @E") \
    X(start_first, "mode_level activity_name activity_mode game_total _duration @E") \
    X(mode_start, \
      "mode_level mode_name activity_name activity_mode mode_maxscore mode_difficulty " \
      "game_name_last activity_step_old2 activity_step_old3 mode_level_score @D _duration @E") \
    X(mode_gaming, "mode_name mode_maxscore mode_difficulty @D _duration @E") \
    X(game_start, \
      "@A ui_name_last @B mode_level_score @D _duration mode_level_answer mode_level_name " \
      "mode_level_index @E mode_level_rangzi mode_level_player word_index_list theme_index @C " \
      "mode_level_maxscore mode_level_maxstar mode_level_difficulty") \
    X(level_gaming, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name mode_level_index @E " \
      "word_index_list theme_index model_level_param1 model_level_param2 model_level_param3 " \
      "model_level_param4 model_level_param5 model_level_param6") \
    X(game_complete, \
      "@A @B mode_level_score @F @D develop_name type_keyboard _duration mode_level_answer " \
      "mode_level_name mode_level_index @E mode_level_rangzi mode_level_player develop_type4 " \
      "word_index_list theme_index @C steps_num steps_cnt collision_cnt player_rank " \
      "mode_level_maxscore mode_level_maxstar mode_level_star mode_level_difficulty " \
      "activity_param4") \
    X(game_fail, \
      "@A @B mode_level_score @D type_keyboard _duration mode_level_answer mode_level_name " \
      "mode_level_index @E mode_level_rangzi mode_level_player @C fail_type steps_num steps_cnt " \
      "collision_cnt mode_level_maxscore mode_level_maxstar mode_level_star mode_level_difficulty") \
    X(game_draw, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C " \
      "mode_level_maxscore mode_level_maxstar mode_level_star") \
    X(game_revive, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C player_rank " \
      "mode_level_star mode_level_difficulty mode_level_round") \
    X(game_pause, \
      "@A ui_name_last @B mode_level_score @D mode_progress _duration mode_level_answer " \
      "mode_level_name mode_level_index @E word_index_list theme_index @C mode_level_star " \
      "mode_level_round") \
    X(game_continue, \
      "@A ui_name_last @B mode_level_score @D mode_progress _duration mode_level_answer " \
      "mode_level_name @E mode_level_rangzi mode_level_player @C mode_level_star mode_level_round") \
    X(game_quit, \
      "@A @B mode_level_score @D mode_progress _duration mode_level_answer mode_level_name @E @C " \
      "mode_level_star mode_level_round mode_level_round_duration") \
    X(game_skip, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name mode_level_index @E " \
      "@C steps_num steps_cnt collision_cnt mode_level_star") \
    X(game_progress, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C " \
      "mode_level_star mode_level_round") \
    X(game_foul, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C " \
      "mode_level_star mode_level_round") \
    X(game_foreground, \
      "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C " \
      "mode_level_round") \
    X(game_background, "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C") \
    X(game_unlock, "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C") \
    X(game_loadstart, "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C") \
    X(game_loadover, "@A @B mode_level_score @D _duration mode_level_answer mode_level_name @E @C") \
    X(game_loadfail, "@A @B mode_level_score @D _case _duration mode_level_answer mode_level_name @E @C") \
    X(game_click, "mode_level mode_name mode_difficulty") \
    X(game_round_start, \
      "_vr_mode_level mode_level mode_name mode_level_error mode_difficulty mode_level_progress " \
      "mode_level_score mode_level_answer mode_level_name model_level_param1 model_level_param2 " \
      "model_level_param3 model_level_param4 model_level_param5 model_level_param6 " \
      "mode_level_maxscore mode_level_maxstar mode_level_star mode_level_difficulty " \
      "mode_level_round") \
    X(game_round_complete, \
      "_vr_mode_level mode_level mode_name mode_level_error mode_difficulty mode_level_progress " \
      "mode_level_score _duration mode_level_answer mode_level_name model_level_param1 " \
      "model_level_param2 model_level_param3 model_level_param4 model_level_param5 " \
      "model_level_param6 mode_level_maxscore mode_level_maxstar mode_level_star " \
      "mode_level_difficulty mode_level_round mode_level_round_duration") \
    X(item_get, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "mode_level_skin mode_level_error mode_maxscore item_number item_count item_id " \
      "mode_difficulty item_type1 economy_type activity_step_old activity_param1 element_name " \
      "mode_level_progress activity_step_old2 activity_step_old3 activity_param2 activity_mode3 " \
      "activity_mode2 activity_param3 mode_level_score item_game item_system @F item_type2 " \
      "mode_currentnum item_type3 develop_name element_usetimes _duration mode_level_index " \
      "item_name item_type4 item_type5 @E item_uid") \
    X(item_cost, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "mode_level_skin mode_level_error mode_maxscore item_number item_count item_id " \
      "mode_difficulty item_type1 economy_type @B mode_level_score item_game item_system @F " \
      "item_type2 mode_currentnum item_type3 develop_name _duration mode_level_index item_name " \
      "item_type4 item_type5 @E item_uid word_index_list theme_index") \
    X(item_use, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "mode_level_skin mode_level_error mode_maxscore item_number item_count item_id " \
      "mode_difficulty item_type1 economy_type activity_step_old activity_param1 " \
      "activity_step_old2 activity_step_old3 activity_param2 activity_mode3 activity_mode2 " \
      "activity_param3 mode_level_score item_game @F item_type2 mode_currentnum item_type3 " \
      "develop_name _duration mode_level_index item_name item_type4 item_type5 @E item_uid " \
      "mode_level_rangzi mode_level_player") \
    X(tools_unlock, "_duration @E") \
    X(insert_show_level, "_duration @E") \
    X(inters_click, "_duration @E") \
    X(tools_fail, "mode_level mode_name _case _duration @E") \
    X(tools_use, "mode_level mode_name mode_maxscore mode_level_progress mode_progress _duration @E") \
    X(activity_warmup, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "activity_param1 activity_param2 activity_mode3 activity_mode2 activity_param3 @E " \
      "activity_father_name") \
    X(activity_unlock, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "activity_step_new activity_step_old activity_param1 activity_step_old2 activity_step_old3 " \
      "activity_param2 activity_mode3 activity_mode2 activity_param3 activity_step_new2 " \
      "activity_step_new3 _duration @E activity_father_name") \
    X(activity_enter, \
      "@A activity_step_new activity_step_old activity_param1 activity_step_old2 " \
      "activity_step_old3 activity_param2 activity_mode3 activity_mode2 activity_param3 " \
      "activity_step_new2 activity_step_new3 _duration mode_level_index @E activity_father_name") \
    X(activity_start, \
      "@A activity_step_new activity_step_old activity_param1 activity_step_old2 " \
      "activity_step_old3 activity_param2 activity_mode3 activity_mode2 activity_param3 _duration " \
      "mode_level_name @E activity_father_name") \
    X(activity_fail, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "activity_step_new @B activity_step_new2 activity_step_new3 _duration @E " \
      "activity_father_name") \
    X(activity_success, \
      "@A activity_step_new @B activity_step_new2 activity_step_new3 mode_currentnum _duration " \
      "mode_level_name @E activity_father_name") \
    X(activity_reward, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "economy_type activity_step_new activity_step_old activity_param1 activity_step_old2 " \
      "activity_step_old3 activity_param2 activity_mode3 activity_mode2 activity_param3 " \
      "activity_step_new2 activity_step_new3 _duration @E activity_father_name") \
    X(activity_reset, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "activity_step_old activity_param1 activity_step_old2 activity_step_old3 activity_param2 " \
      "activity_mode3 activity_mode2 activity_param3 _duration @E activity_father_name") \
    X(activity_giveup, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "activity_step_new activity_step_old activity_param1 activity_step_old2 activity_step_old3 " \
      "activity_param2 activity_mode3 activity_mode2 activity_param3 _duration @E " \
      "activity_father_name") \
    X(activity_complete, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param " \
      "mode_level_skin mode_level_error mode_maxscore item_number item_count item_id " \
      "mode_difficulty item_type1 economy_type ui_name video_name game_total game_name_last " \
      "ui_name_last activity_step_new activity_step_old activity_param1 element_type element_name " \
      "activity_step_old2 activity_step_old3 activity_param2 activity_mode3 activity_mode2 " \
      "activity_param3 activity_step_new2 activity_step_new3 _duration @E activity_father_name") \
    X(live_activity_start, "activity_name activity_mode1 activity_mode2 game_id") \
    X(live_activity_click, "activity_name activity_mode1 activity_mode2 game_id") \
    X(live_activity_update, "activity_name activity_mode1 activity_mode2 game_id") \
    X(live_activity_complete, "activity_name activity_mode1 activity_mode2 game_id") \
    X(develop_trail, \
      "mode_level economy_type mode_level_progress @F develop_name _duration @E " \
      "model_level_param1 model_level_param2 model_level_param3") \
    X(develop_unlock, \
      "mode_level mode_maxscore mode_difficulty economy_type mode_level_progress @F develop_name " \
      "_duration @E model_level_param1 model_level_param2 model_level_param3") \
    X(develop_use, \
      "mode_level item_id item_type1 economy_type mode_level_progress item_game item_system @F " \
      "item_type2 item_type3 develop_name _duration item_name item_type4 item_type5 @E item_uid " \
      "develop_type4 model_level_param1 model_level_param2 model_level_param3") \
    X(develop_levelup, \
      "mode_level mode_name item_id item_type1 economy_type mode_level_progress item_game " \
      "item_system @F item_type2 item_type3 develop_name _duration item_name item_type4 " \
      "item_type5 @E item_uid model_level_param1 model_level_param2 model_level_param3") \
    X(skin_unlock, "mode_name item_number item_count item_id item_system develop_type2 _duration @E") \
    X(skin_use, "mode_name _duration @E") \
    X(element_show, "mode_level ui_name") \
    X(ui_open, \
      "mode_level mode_name activity_name activity_mode activity_param mode_level_skin " \
      "mode_level_error mode_maxscore mode_difficulty ui_name ui_name_last ui_mode ui_mode_last " \
      "ui_last_name _duration") \
    X(ui_close, "mode_level mode_name activity_name activity_mode activity_param ui_name ui_mode _duration") \
    X(element_use, \
      "mode_level mode_name activity_name activity_param mode_maxscore ui_name element_type " \
      "element_name mode_level_progress element_usetimes element_event _duration") \
    X(element_result, \
      "result mode_level mode_name activity_name activity_mode activity_param ui_name " \
      "element_type element_name element_usetimes element_event _duration") \
    X(game_ui_reze, "game_reze") \
    X(res_downloadstart, "gameres_name _duration res_name") \
    X(res_downloadover, "_case gameres_name _duration res_name") \
    X(res_downloadfail, "_case gameres_name _duration res_name") \
    X(res_read_fail, "_case gameres_name _duration res_name") \
    X(mail_check, "mail_id") \
    X(mail_delete, "mail_id") \
    X(mail_receive, "mail_id") \
    X(video_show, \
      "@A ui_name video_name @B @F develop_name ui_mode_last video_param _duration video_param1 " \
      "video_param2 @E") \
    X(video_noAds, \
      "@A ui_name video_name @B @F develop_name ui_mode_last video_param _duration video_param1 " \
      "video_param2 @E") \
    X(video_fail, \
      "@A ui_name video_name @B @F develop_name ui_mode_last video_param _duration video_param1 " \
      "video_param2 @E") \
    X(video_click, \
      "@A ui_name video_name @B mode_level_score @F develop_name ui_mode_last video_param " \
      "_duration mode_level_name video_param1 video_param2 mode_level_index @E") \
    X(video_play, \
      "mode_level mode_name activity_name activity_mode activity_mode1 activity_param ui_name " \
      "video_name activity_step_old activity_param1 activity_step_old2 activity_step_old3 " \
      "activity_param2 activity_mode3 activity_mode2 activity_param3 @F develop_name ui_mode_last " \
      "video_param _duration video_param1 video_param2 @E") \
    X(video_success, \
      "@A ui_name video_name @B @F develop_name ui_mode_last video_param _duration video_param1 " \
      "video_param2 mode_level_index @E") \
    X(video_unable, \
      "@A ui_name video_name activity_step_old activity_param1 activity_step_old2 " \
      "activity_step_old3 activity_param2 activity_mode3 activity_mode2 activity_param3 @F " \
      "develop_name ui_mode_last video_param _duration video_param1 video_param2 @E") \
    X(insert_all, "mode_level mode_name video_name _duration @E") \
    X(insert_nonet, "mode_level mode_name video_name _duration @E") \
    X(insert_select, "mode_level mode_name video_name _duration @E") \
    X(insert_show, "mode_level mode_name video_name mode_level_progress _duration video_param1 @E") \
    X(tcp_delay, "login_uid login_delaytime login_ip") \
    X(login_register, "login_uid login_result") \
    X(login_bind, "login_uid") \
    X(login_success, "login_uid") \
    X(login_focusupdate, "login_uid") \
    X(login_focusupload, "login_uid") \
    X(login_syndata_actionsuccess, "login_uid") \
    X(login_syndata_fsmsuccess, "login_uid") \
    X(login_download_request, "login_uid") \
    X(login_download_success, "login_uid") \
    X(login_download_fail, "login_uid") \
    X(login_upload_request, "login_uid") \
    X(login_upload_success, "login_uid") \
    X(login_upload_fail, "login_uid") \
    X(login_request, "login_uid login_result login_delaytime login_type") \
    X(login_fail, "login_uid login_errormsg") \
    X(login_enterfsm, \
      "login_fsmname login_uid login_result login_delaytime login_verify login_sendtime " \
      "login_receivetime login_interval1 login_interval2") \
    X(login_leavefsm, "login_fsmname login_uid") \
    X(login_sdk, "login_uid login_errormsg login_result") \
    X(login_startserver, "login_uid login_usreid") \
    X(login_server, "login_uid login_errormsg login_result login_isnewplayer login_isnewdevice") \
    X(login_startsyndata, "login_uid login_isnewplayer login_isfocusupdate login_delaytime login_verify") \
    X(login_SynDatachangeuser, "login_uid login_lastuid") \
    X(login_userid_change, "login_uid login_lastuid") \
    X(login_synData_needUpdateData, "login_uid login_keys") \
    X(login_syndata_needuploaddata, "login_uid login_keys") \
    X(login_nethttperror, "login_uid login_errorcode") \
    X(user_level_update, "") \
    X(corvin_error, "corvin_errorid corvin_errormsg") \
    X(corvin_save_userdata, "corvin_data_info") \
    X(login_ReportGameNetInfo, "result login_errormsg login_errorcode login_time login_nettype login_url") \
    X(resume_request, "mode_level mode_name sku _duration") \
    X(resume_success, "sku _duration") \

// clang-format on

#define VEMT_DECLARE_RECORD(name, properties)                                                                         \
    class name final : public NewReportJsonPropertiesBase {                                                            \
    public:                                                                                                            \
        name() : NewReportJsonPropertiesBase(Schema()) {}                                                              \
        static const RecordSchema& Schema();                                                                           \
    };
// Row X(pay_show, "sku") becomes a final class pay_show whose constructor hands its own Schema()
// to the base; that call is valid before the base exists because Schema is static. The property
// list is ignored here and used only where Schema is defined. A row has exactly two arguments:
// literals split over several lines are joined into one, so they need a blank at each break and no
// comma between them. Each row but the last must end in a backslash, or the table stops there.
// Changing a shared group changes each record that names it.
VEMT_NEW_REPORT_RECORDS(VEMT_DECLARE_RECORD)
#undef VEMT_DECLARE_RECORD

} // namespace ZelSDK::NewReport
