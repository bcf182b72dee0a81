<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>settings::Links</name>
    <message>
        <source>赞助论坛</source>
        <translation>Sponsor forum</translation>
    </message>
</context>
<context>
    <name>shell::Text</name>
    <message>
        <source>我的博客：</source>
        <translation>My blog: </translation>
    </message>
    <message>
        <source>我的轻博客：</source>
        <translation>My light blog: </translation>
    </message>
    <message>
        <source>我的微博：</source>
        <translation>My Weibo: </translation>
    </message>
    <message>
        <source>员工</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>战术</source>
        <translation>Plays</translation>
    </message>
    <message>
        <source>纪录</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>外表</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>技术</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>倾向</source>
        <translation>Tend.</translation>
    </message>
    <message>
        <source>热点</source>
        <translation>Hot</translation>
    </message>
    <message>
        <source>热区</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Anim.</translation>
    </message>
    <message>
        <source>合同</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>护具</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>荣誉</source>
        <translation>Honors</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>名单(*.ROS)</source>
        <translation>Roster (*.ROS)</translation>
    </message>
    <message>
        <source>王朝(*.FXG)</source>
        <translation>Association (*.FXG)</translation>
    </message>
    <message>
        <source>我的球员(*.CMG)</source>
        <translation>My Player (*.CMG)</translation>
    </message>
    <message>
        <source>传奇球员(*.SMG)</source>
        <translation>Legend (*.SMG)</translation>
    </message>
    <message>
        <source>常规赛(*.RFG)</source>
        <translation>Regular season (*.RFG)</translation>
    </message>
    <message>
        <source>季后赛(*.PMG)</source>
        <translation>Playoffs (*.PMG)</translation>
    </message>
    <message>
        <source>列筛选</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>相关</source>
        <translation>Related</translation>
    </message>
    <message>
        <source>阵容</source>
        <translation>Roster</translation>
    </message>
    <message>
        <source>轮转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>图案</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>自建球队颜色</source>
        <translation>Custom team colors</translation>
    </message>
    <message>
        <source>头部</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>面部</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>嘴</source>
        <translation>Mouth</translation>
    </message>
    <message>
        <source>耳</source>
        <translation>Ears</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Nose</translation>
    </message>
    <message>
        <source>眼</source>
        <translation>Eyes</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>测试所有</source>
        <translation>Test all</translation>
    </message>
    <message>
        <source>测试表格%1</source>
        <translation>Test grid %1</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>目录设置</source>
        <translation>Folder settings</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>修改界面</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>支持软件开发(&amp;D)</source>
        <translation>Support &amp;development</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>复制行</source>
        <translation>Copy rows</translation>
    </message>
    <message>
        <source>粘贴行</source>
        <translation>Paste rows</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>取消勾选时查找不区分大小写</source>
        <translation>When unchecked, the search ignores case</translation>
    </message>
    <message>
        <source>游戏目录</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <source>请选择游戏目录</source>
        <translation>Choose the game folder</translation>
    </message>
    <message>
        <source>存档目录</source>
        <translation>Saves folder</translation>
    </message>
    <message>
        <source>请选择存档目录</source>
        <translation>Choose the saves folder</translation>
    </message>
    <message>
        <source>缓存目录</source>
        <translation>Cache folder</translation>
    </message>
    <message>
        <source>请选择缓存目录</source>
        <translation>Choose the cache folder</translation>
    </message>
    <message>
        <source>球鞋目录</source>
        <translation>Shoes folder</translation>
    </message>
    <message>
        <source>请选择球鞋目录</source>
        <translation>Choose the shoes folder</translation>
    </message>
    <message>
        <source>在线数据</source>
        <translation>Online data</translation>
    </message>
    <message>
        <source>请选择在线数据目录</source>
        <translation>Choose the online data folder</translation>
    </message>
    <message>
        <source>备份存档</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>请选择备份存档目录</source>
        <translation>Choose the backup folder</translation>
    </message>
    <message>
        <source>重置目录</source>
        <translation>Reset folders</translation>
    </message>
    <message>
        <source>一键设置至游戏目录</source>
        <translation>Set all from the game folder</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>单击启动游戏；把nba2k12.exe拖放到这里以设置游戏位置</source>
        <translation>Click to start the game; drop nba2k12.exe here to set where the game is</translation>
    </message>
    <message>
        <source>启动游戏</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>特别赞助：</source>
        <translation>Special sponsor:</translation>
    </message>
    <message>
        <source>赞助：</source>
        <translation>Sponsors:</translation>
    </message>
    <message>
        <source>请在设置界面中设置游戏运行目录！</source>
        <translation>Set the game folder in the settings window first.</translation>
    </message>
    <message>
        <source>请在设置界面中设置游戏存档目录！</source>
        <translation>Set the saves folder in the settings window first.</translation>
    </message>
    <message>
        <source>请在设置界面中设置游戏缓存目录！</source>
        <translation>Set the cache folder in the settings window first.</translation>
    </message>
    <message>
        <source>请在设置界面中设置游戏球鞋目录！</source>
        <translation>Set the shoes folder in the settings window first.</translation>
    </message>
    <message>
        <source>请在设置界面中设置游戏在线数据！</source>
        <translation>Set the online data folder in the settings window first.</translation>
    </message>
    <message>
        <source>备份存档目录</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>请在设置界面中设置游戏备份存档！</source>
        <translation>Set the backup folder in the settings window first.</translation>
    </message>
    <message>
        <source>清除缓存</source>
        <translation>Clear the cache</translation>
    </message>
    <message>
        <source>清除备份存档</source>
        <translation>Clear the backups</translation>
    </message>
    <message>
        <source>请在设置界面中设置备份存档目录！</source>
        <translation>Set the backup folder in the settings window first.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>我的博客</source>
        <translation>My blog</translation>
    </message>
    <message>
        <source>我的轻博客</source>
        <translation>My light blog</translation>
    </message>
    <message>
        <source>我的微博</source>
        <translation>My Weibo</translation>
    </message>
    <message>
        <source>教程</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>我要捐助</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>全 新 的 NBA 2K 系 列 修 改 器</source>
        <translation>A new editor for the NBA 2K series</translation>
    </message>
    <message>
        <source>捐赠</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>新增的整条记录</source>
        <translation>The whole record, added</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>选择要打开的存档</source>
        <translation>Choose the save to open</translation>
    </message>
    <message>
        <source>选择要比较的存档</source>
        <translation>Choose the save to compare with</translation>
    </message>
    <message>
        <source>许可</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>许可与声明</source>
        <translation>Licences and notices</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>所有可支持存档(%1)</source>
        <translation>All supported saves (%1)</translation>
    </message>
    <message>
        <source>关闭前是否保存至&quot;%1&quot;</source>
        <translation>Save to &quot;%1&quot; before closing?</translation>
    </message>
    <message>
        <source>备份存档失败：%1

是否不备份直接保存？</source>
        <translation>Backing up the save failed: %1

Save without a backup?</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>请确保游戏运行目录中含有nba2k12.exe文件</source>
        <translation>Make sure the game folder contains nba2k12.exe.</translation>
    </message>
    <message>
        <source>请先设置游戏目录，并确保游戏目录下有nba2k12.exe</source>
        <translation>Set the game folder first, and make sure it contains nba2k12.exe.</translation>
    </message>
    <message>
        <source>没有找到游戏。请把游戏目录中的nba2k12.exe拖放到这张图片上，然后单击图片启动游戏。</source>
        <translation>The game was not found. Drop nba2k12.exe from the game folder onto this picture, then click the picture to start the game.</translation>
    </message>
    <message>
        <source>无法启动游戏，请确认nba2k12.exe可以运行。</source>
        <translation>The game could not be started. Make sure nba2k12.exe can run.</translation>
    </message>
    <message>
        <source>赞助商</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>文件夹“%1”及其中的全部内容将被移到回收站，然后重新建立为空文件夹。
是否继续？</source>
        <translation>The folder &quot;%1&quot; and everything in it will be moved to the recycle bin, then created again empty.
Continue?</translation>
    </message>
    <message>
        <source>“%1”是一个文件，不是文件夹，没有清除任何内容。</source>
        <translation>&quot;%1&quot; is a file, not a folder; nothing was cleared.</translation>
    </message>
    <message>
        <source>无法把文件夹“%1”移到回收站，文件夹保持原样。</source>
        <translation>The folder &quot;%1&quot; could not be moved to the recycle bin; it was left as it was.</translation>
    </message>
    <message>
        <source>当前存档：</source>
        <translation>Current save: </translation>
    </message>
    <message>
        <source>信息：</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>此存档以只读方式打开：不能写入，“保存”已停用；可以修改，用“另存为”保存到别处。</source>
        <translation>This save was opened read-only: it cannot be written, so Save is off. You can still edit it and keep your changes with Save As.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;在打开或上次保存之后已被其他程序改动。</source>
        <translation>&quot;%1&quot; was changed by another program since it was opened or last saved.</translation>
    </message>
    <message>
        <source>覆盖会丢掉那些改动；另存为则两份都保留。</source>
        <translation>Overwriting loses those changes; Save As keeps both.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>超出范围 %1…%2</source>
        <translation>out of range %1…%2</translation>
    </message>
    <message>
        <source>数字单元格不能为空</source>
        <translation>a number cell cannot be empty</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>不符合此列的规则</source>
        <translation>breaks this column&apos;s rule</translation>
    </message>
    <message>
        <source>颜色须为 FF000000…FFFFFFFF 的八位十六进制数</source>
        <translation>a colour is eight hexadecimal digits from FF000000 to FFFFFFFF</translation>
    </message>
    <message>
        <source>须为大于 0 的数</source>
        <translation>must be a number above 0</translation>
    </message>
    <message>
        <source>不是数字</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>超过 %1 字节（GBK）</source>
        <translation>longer than %1 bytes (GBK)</translation>
    </message>
    <message>
        <source>颜色写作八位大写十六进制数</source>
        <translation>colours are written as eight upper-case hexadecimal digits</translation>
    </message>
    <message>
        <source>小数保留六位有效数字</source>
        <translation>decimals keep six significant digits</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>(%1,%2) %3: %4 %5，已恢复为 %6</source>
        <translation>(%1,%2) %3: %4 %5, put back to %6</translation>
    </message>
    <message>
        <source>(%1,%2) %3: %4 %5，已改为 %6</source>
        <translation>(%1,%2) %3: %4 %5, changed to %6</translation>
    </message>
    <message>
        <source>已修改</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>列出…</source>
        <translation>List…</translation>
    </message>
    <message>
        <source>%1 个单元格未按输入写入：已恢复或已改写</source>
        <translation>%1 cells were not written as typed: put back or changed</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>指向“%1”的序号</source>
        <translation>Record number in “%1”</translation>
    </message>
    <message>
        <source>小数（显示整数部分）</source>
        <translation>Real (whole part shown)</translation>
    </message>
    <message>
        <source>小数</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>评分（一位小数）</source>
        <translation>Rating (one decimal)</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>颜色（ARGB）</source>
        <translation>Colour (ARGB)</translation>
    </message>
    <message>
        <source>标记（存于记录之外）</source>
        <translation>Flag (kept outside the record)</translation>
    </message>
    <message>
        <source>任意</source>
        <translation>Anything</translation>
    </message>
    <message>
        <source>不可修改</source>
        <translation>Cannot be changed</translation>
    </message>
    <message>
        <source>，−1 = 无</source>
        <translation>, −1 = none</translation>
    </message>
    <message>
        <source>任意文本</source>
        <translation>Any text</translation>
    </message>
    <message>
        <source>最多 %1 字节（GBK）</source>
        <translation>Up to %1 bytes (GBK)</translation>
    </message>
    <message>
        <source>大于 0 的数</source>
        <translation>A number above 0</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>分组：%1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>类型：%1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>允许：%1</source>
        <translation>Allowed: %1</translation>
    </message>
    <message>
        <source>−1 = 无</source>
        <translation>−1 = none</translation>
    </message>
    <message>
        <source>%1 第 %2 条</source>
        <translation>%1 record %2</translation>
    </message>
    <message>
        <source>%1：文件中没有这条记录</source>
        <translation>%1: no such record in the file</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>转到列</source>
        <translation>Go to column</translation>
    </message>
    <message>
        <source>列标题（可输入其中任意部分）：</source>
        <translation>Column title (any part of it):</translation>
    </message>
    <message>
        <source>转到列…</source>
        <translation>Go to column…</translation>
    </message>
    <message>
        <source>这一页没有列标题可供转到</source>
        <translation>This page has no column titles to go to</translation>
    </message>
    <message>
        <source>“%1”已被列筛选隐藏：勾选它所在的分组即可显示</source>
        <translation>“%1” is hidden by the column filter: tick its group to show it</translation>
    </message>
    <message>
        <source>序号 %1 已被行筛选隐藏：清除筛选即可显示</source>
        <translation>Record %1 is hidden by the row filter: clear the filter to show it</translation>
    </message>
    <message>
        <source>这种文件不含可以显示的表：可以打开和另存为，内容原样保留。</source>
        <translation>This kind of file holds no tables to show: it can be opened and saved under another name, and its contents are kept as they are.</translation>
    </message>
    <message>
        <source>应为列标题</source>
        <translation>a column title was expected</translation>
    </message>
    <message>
        <source>没有标题为“%1”的列</source>
        <translation>no column is titled “%1”</translation>
    </message>
    <message>
        <source>列标题后应为比较符号（= != &lt; &lt;= &gt; &gt;= contains starts）</source>
        <translation>a comparison (= != &lt; &lt;= &gt; &gt;= contains starts) was expected after the column title</translation>
    </message>
    <message>
        <source>缺少值</source>
        <translation>a value is missing</translation>
    </message>
    <message>
        <source>引号或方括号没有结束</source>
        <translation>the quote or bracket is not closed</translation>
    </message>
    <message>
        <source>括号没有结束</source>
        <translation>the parenthesis is not closed</translation>
    </message>
    <message>
        <source>多余的“%1”（应为 and、or、) 或结束）</source>
        <translation>unexpected “%1” (expected and, or, ) or the end)</translation>
    </message>
    <message>
        <source>“%1”不是数字，而该列是数字列</source>
        <translation>“%1” is not a number, and the column holds numbers</translation>
    </message>
    <message>
        <source>“%1”是文字列，只能用 = 或复制修改</source>
        <translation>“%1” holds text: only = or a copy can change it</translation>
    </message>
    <message>
        <source>不能除以 0</source>
        <translation>cannot divide by 0</translation>
    </message>
    <message>
        <source>rand(a, b) 需要 a ≤ b</source>
        <translation>rand(a, b) needs a ≤ b</translation>
    </message>
    <message>
        <source>“%1”是整数列，rand(a, b) 的上下限须为整数</source>
        <translation>“%1” holds whole numbers: the bounds of rand(a, b) must be whole</translation>
    </message>
    <message>
        <source>“%1”列不能修改</source>
        <translation>the column “%1” cannot be changed</translation>
    </message>
    <message>
        <source>括号嵌套超过 %1 层</source>
        <translation>parentheses nested more than %1 deep</translation>
    </message>
    <message>
        <source>第 %1 个字符处：%2</source>
        <translation>At character %1: %2</translation>
    </message>
    <message>
        <source>批量修改…</source>
        <translation>Mass edit…</translation>
    </message>
    <message>
        <source>这一页不能修改</source>
        <translation>This page cannot be edited</translation>
    </message>
    <message>
        <source>批量修改：%1 个单元格已写入，%2 个被检查改写，%3 个被恢复</source>
        <translation>Mass edit: %1 cells written, %2 changed by their check, %3 put back</translation>
    </message>
    <message>
        <source>= 值（设为）</source>
        <translation>= value (set)</translation>
    </message>
    <message>
        <source>+= 值（加上）</source>
        <translation>+= value (add)</translation>
    </message>
    <message>
        <source>-= 值（减去）</source>
        <translation>-= value (subtract)</translation>
    </message>
    <message>
        <source>*= 值（乘以）</source>
        <translation>*= value (multiply)</translation>
    </message>
    <message>
        <source>/= 值（除以）</source>
        <translation>/= value (divide)</translation>
    </message>
    <message>
        <source>= rand(a, b)（随机）</source>
        <translation>= rand(a, b) (random)</translation>
    </message>
    <message>
        <source>= 另一列（复制）</source>
        <translation>= another column (copy)</translation>
    </message>
    <message>
        <source>已改写</source>
        <translation>changed by check</translation>
    </message>
    <message>
        <source>已恢复</source>
        <translation>put back</translation>
    </message>
    <message>
        <source>批量修改</source>
        <translation>Mass edit</translation>
    </message>
    <message>
        <source>列：</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>规则：</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>值：</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>筛选出的行（%1）</source>
        <translation>Filtered rows (%1)</translation>
    </message>
    <message>
        <source>选中的行（%1）</source>
        <translation>Selected rows (%1)</translation>
    </message>
    <message>
        <source>全部行（%1）</source>
        <translation>All rows (%1)</translation>
    </message>
    <message>
        <source>范围：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>换一个</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>随机种子：</source>
        <translation>Random seed:</translation>
    </message>
    <message>
        <source>预览（前 %1 项更改）：</source>
        <translation>Preview (first %1 changes):</translation>
    </message>
    <message>
        <source>现值</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>写入值</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>请选择要修改的列</source>
        <translation>Choose the column to change</translation>
    </message>
    <message>
        <source>请选择要复制的列</source>
        <translation>Choose the column to copy from</translation>
    </message>
    <message>
        <source>rand(a, b) 的 a 和 b 须为数字</source>
        <translation>a and b of rand(a, b) must be numbers</translation>
    </message>
    <message>
        <source>随机种子须为不大于 18446744073709551615 的整数</source>
        <translation>The random seed must be a whole number up to 18446744073709551615</translation>
    </message>
    <message>
        <source>所选的行中没有单元格会改变</source>
        <translation>No cell of the chosen rows would change</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>例如：位置 = 4 and 技.扣篮 &gt;= 80。比较：= != &lt; &lt;= &gt; &gt;= contains starts；用 and / or 连接（and 优先），可加括号；含空格的值加双引号</source>
        <translation>Conditions TITLE OP VALUE, for example: TITLE = 4 and TITLE &gt;= 80. Comparisons: = != &lt; &lt;= &gt; &gt;= contains starts; join them with and / or (and binds first), parentheses allowed; put values with blanks in double quotes</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>删除…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>把当前表达式存为筛选集，之后可在列表中选用</source>
        <translation>Save the current expression as a filter set, to pick from the list later</translation>
    </message>
    <message>
        <source>删除一个已保存的筛选集</source>
        <translation>Delete a saved filter set</translation>
    </message>
    <message>
        <source>显示 %1 / %2 行</source>
        <translation>Showing %1 / %2 rows</translation>
    </message>
    <message>
        <source>保存筛选集</source>
        <translation>Save filter set</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>删除筛选集</source>
        <translation>Delete filter set</translation>
    </message>
    <message>
        <source>筛选集：</source>
        <translation>Filter set:</translation>
    </message>
    <message>
        <source>请输入值</source>
        <translation>Enter a value</translation>
    </message>
    <message>
        <source>例如：位置 = 4 and 身高 &gt;= 200（Enter 应用）</source>
        <translation>for example: TITLE = 4 and TITLE &gt;= 200 (Enter applies)</translation>
    </message>
    <message>
        <source>“%1”表只知道位置和记录数（%2 条，每条 %3 字节）：字段尚未解读，不能查看或修改，保存时原样保留。</source>
        <translation>Of the “%1” table only its place and record count are known (%2 records of %3 bytes): its fields are not decoded, so they cannot be shown or changed, and a save keeps them as they are.</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>从备份恢复…</source>
        <translation>Restore from backup…</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>备份文件夹“%1”中没有 %2 文件的备份。</source>
        <translation>The backup folder “%1” holds no backups of %2 files.</translation>
    </message>
    <message>
        <source>从备份恢复</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>备份会作为新文件打开，原存档不变；要用它替换存档，请用“另存为”。</source>
        <translation>A backup opens as a new file and the save stays as it is; to replace the save with it, use Save As.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>这个文件不是 NBA 2K12 存档，或已损坏：“{file}”。请打开另一个存档，或从备份中恢复这个文件。</source>
        <translation>This file is not an NBA 2K12 save, or it is damaged: &quot;{file}&quot;. Open another save, or restore this one from a backup.</translation>
    </message>
    <message>
        <source>无法打开“{file}”。请确认文件存在，并且没有被游戏占用，然后重试。</source>
        <translation>Cannot open &quot;{file}&quot;. Check that the file exists and is not in use by the game, then try again.</translation>
    </message>
    <message>
        <source>系统的回答：{reason}</source>
        <translation>The system said: {reason}</translation>
    </message>
    <message>
        <source>无法锁定“{file}”，没有写入任何内容。请确认文件存在，然后重试。</source>
        <translation>Cannot lock &quot;{file}&quot;; nothing was written. Check that the file exists, and try again.</translation>
    </message>
    <message>
        <source>“{file}”不是本编辑器认识的存档。请打开扩展名为 .ROS、.FXG、.CMG、.SMG、.RFG、.PMG、.SRO、.LRF 或 .iff 的 NBA 2K12 存档。</source>
        <translation>&quot;{file}&quot; is not a save this editor knows. Open an NBA 2K12 save ending in .ROS, .FXG, .CMG, .SMG, .RFG, .PMG, .SRO, .LRF or .iff.</translation>
    </message>
    <message>
        <source>扩展名“{extension}”不是可以打开的存档类型（字母大小写不限）。</source>
        <translation>The extension &quot;{extension}&quot; is none of the kinds of save it opens (in any letter case).</translation>
    </message>
    <message>
        <source>“{file}”是一个文件夹。请选择文件夹里的存档文件。</source>
        <translation>&quot;{file}&quot; is a folder. Choose a save file inside it.</translation>
    </message>
    <message>
        <source>所选的路径是文件夹，不是存档文件：{file}</source>
        <translation>The path chosen is a folder, not a save file: {file}</translation>
    </message>
    <message>
        <source>以只读方式打开也失败了。系统的回答：{reason}</source>
        <translation>Opening it for reading failed too. The system said: {reason}</translation>
    </message>
    <message>
        <source>无法读取“{file}”：它不是普通文件。请选择一个存档文件。</source>
        <translation>Cannot read &quot;{file}&quot;: it is not an ordinary file. Choose a save file.</translation>
    </message>
    <message>
        <source>无法读取“{file}”。请确认磁盘或网络连接正常，然后重试。</source>
        <translation>Cannot read &quot;{file}&quot;. Check the disk or the network connection, then try again.</translation>
    </message>
    <message>
        <source>这种存档（{extension}）不含表格。</source>
        <translation>This kind of save ({extension}) holds no tables.</translation>
    </message>
    <message>
        <source>文件长 {size} 字节，比 {extension} 存档的表头还短（表头到第 {limit} 字节结束）。</source>
        <translation>The file is {size} bytes long, shorter than the table header of a {extension} save (which ends at byte {limit}).</translation>
    </message>
    <message>
        <source>表头槽 {slot}（{table}的起点）指向第 {offset} 字节，超出了 {size} 字节的文件。</source>
        <translation>The header slot {slot} (start of {table}) points at byte {offset}, outside the file of {size} bytes.</translation>
    </message>
    <message>
        <source>表头槽 {slot} 处的表格从第 {offset} 字节开始，但下一个表格{table}在它之前的第 {otherOffset} 字节就开始了（大小为负）。</source>
        <translation>The table at header slot {slot} starts at byte {offset}, but the next table, {table}, starts before it, at byte {otherOffset} (a negative size).</translation>
    </message>
    <message>
        <source>{table}从第 {offset} 字节开始，但下一个表格在它之前的第 {otherOffset} 字节就开始了（大小为负）。</source>
        <translation>{table} starts at byte {offset}, but the next table starts before it, at byte {otherOffset} (a negative size).</translation>
    </message>
    <message>
        <source>{table}只有 {size} 字节，至少需要末尾的 8 个字节。</source>
        <translation>{table} is {size} bytes long; it needs at least its 8 trailing bytes.</translation>
    </message>
    <message>
        <source>{table}位于第 {offset} 到 {otherOffset} 字节，在表头之内（表头到第 {limit} 字节结束）；保存会写坏表头。</source>
        <translation>{table} lies at bytes {offset} to {otherOffset}, inside the table header (which ends at byte {limit}); a save would write over the header.</translation>
    </message>
    <message>
        <source>{table}有 {size} 条记录，超过了本编辑器支持的 {limit} 条。</source>
        <translation>{table} holds {size} records, more than the {limit} this editor supports.</translation>
    </message>
    <message>
        <source>没有打开的存档。请先打开一个存档。</source>
        <translation>No save is open. Open a save first.</translation>
    </message>
    <message>
        <source>“{file}”是以只读方式打开的，不能直接保存。请用“另存为”保存到另一个文件。</source>
        <translation>&quot;{file}&quot; was opened read-only and cannot be saved in place. Use Save As to save it under another name.</translation>
    </message>
    <message>
        <source>打开时这个文件不允许写入（只读文件，或没有写入权限）。</source>
        <translation>The file could not be written when it was opened (a read-only file, or no permission to write it).</translation>
    </message>
    <message>
        <source>新的文字放不下，存档没有改动。请缩短或重复使用一些名字后再保存。</source>
        <translation>The new texts do not fit; the save was not changed. Shorten or reuse some names and save again.</translation>
    </message>
    <message>
        <source>新的文字需要 {size} 字节，而存档的文字区只剩 {limit} 字节。</source>
        <translation>The new texts need {size} bytes, but the save&apos;s text area has only {limit} bytes free.</translation>
    </message>
    <message>
        <source>保存时出了内部错误，存档没有改动。请把存档另存一份，并报告这个问题。</source>
        <translation>An internal error stopped the save; the file was not changed. Keep a copy of the save and report the problem.</translation>
    </message>
    <message>
        <source>保存后的存档无法按同样的表格再次打开，没有写入任何内容。请把存档另存一份，并报告这个问题。</source>
        <translation>The save as rebuilt would not open again with the same tables, so nothing was written. Keep a copy of the save and report the problem.</translation>
    </message>
    <message>
        <source>重建后的存档里，{table}不在原来的位置。</source>
        <translation>In the rebuilt save, {table} is not where it was.</translation>
    </message>
    <message>
        <source>自由球员指针表重建后为 {size} 字节，而不是原来的 {limit} 字节。</source>
        <translation>The free-agent pointer list was rebuilt as {size} bytes instead of its {limit}.</translation>
    </message>
    <message>
        <source>无法创建备份文件夹，没有保存。请在“目录设置”中选择一个可以写入的备份文件夹。</source>
        <translation>The backup folder cannot be created, so nothing was saved. Choose a folder that can be written in, in the folder settings.</translation>
    </message>
    <message>
        <source>备份文件夹：{file}</source>
        <translation>Backup folder: {file}</translation>
    </message>
    <message>
        <source>无法写入备份，没有保存。请确认备份文件夹有空间，并且可以写入。</source>
        <translation>The backup cannot be written, so nothing was saved. Check that the backup folder has room and can be written in.</translation>
    </message>
    <message>
        <source>备份文件：{file}
系统的回答：{reason}</source>
        <translation>Backup file: {file}
The system said: {reason}</translation>
    </message>
    <message>
        <source>“{file}”是一个文件夹，不能保存到那里。请换一个文件名。</source>
        <translation>&quot;{file}&quot; is a folder; a save cannot go there. Choose another file name.</translation>
    </message>
    <message>
        <source>所选的路径是文件夹：{file}</source>
        <translation>The path chosen is a folder: {file}</translation>
    </message>
    <message>
        <source>无法保存“{file}”，文件保持原样。请确认磁盘有空间，并且文件夹可以写入。</source>
        <translation>Cannot save &quot;{file}&quot;; the file was left as it was. Check that the disk has room and the folder can be written in.</translation>
    </message>
    <message>
        <source>无法在文件旁边写入新文件。系统的回答：{reason}</source>
        <translation>The new file beside it cannot be written. The system said: {reason}</translation>
    </message>
    <message>
        <source>写入新内容时失败。系统的回答：{reason}</source>
        <translation>Writing the new contents failed. The system said: {reason}</translation>
    </message>
    <message>
        <source>无法保存“{file}”：另一个程序正打开着它，文件保持原样。请关闭 NBA 2K12（游戏运行时会占用存档）后再保存。</source>
        <translation>Cannot save &quot;{file}&quot;: another program has it open; the file was left as it was. Close NBA 2K12, which holds its saves while it runs, and save again.</translation>
    </message>
    <message>
        <source>替换文件时，系统报告它正被使用。</source>
        <translation>The system reported the file in use when it was to be replaced.</translation>
    </message>
    <message>
        <source>无法保存“{file}”，文件保持原样。请确认文件没有被占用，然后再保存。</source>
        <translation>Cannot save &quot;{file}&quot;; the file was left as it was. Check that the file is not in use, and save again.</translation>
    </message>
    <message>
        <source>替换文件失败。系统的回答：{reason}</source>
        <translation>Replacing the file failed. The system said: {reason}</translation>
    </message>
    <message>
        <source>“{file}”正被另一个程序保存，没有写入任何内容。请等它完成后再试。</source>
        <translation>&quot;{file}&quot; is being saved by another program; nothing was written. Try again when it is done.</translation>
    </message>
    <message>
        <source>等待了 {seconds} 秒后放弃。</source>
        <translation>Gave up waiting after {seconds} s.</translation>
    </message>
    <message>
        <source>表头槽 %1 之后的表格</source>
        <translation>the table after header slot %1</translation>
    </message>
    <message>
        <source>自由球员指针表</source>
        <translation>the free-agent pointer list</translation>
    </message>
    <message>
        <source>备用文字区</source>
        <translation>the spill text area</translation>
    </message>
    <message>
        <source>主文字区</source>
        <translation>the main text area</translation>
    </message>
    <message>
        <source>表格“%1”</source>
        <translation>the table &quot;%1&quot;</translation>
    </message>
    <message>
        <source>这是一份备份：“保存”已停用，用“另存为”把它存为存档。</source>
        <translation>This is a backup: Save is off; use Save As to keep it as a save.</translation>
    </message>
    <message>
        <source>指向的记录不在表内</source>
        <translation>points outside its table</translation>
    </message>
    <message>
        <source>应指向一条记录，却为空</source>
        <translation>names no record where one is needed</translation>
    </message>
    <message>
        <source>指向了第一类球员之后的记录</source>
        <translation>points past the first player category</translation>
    </message>
    <message>
        <source>文本指针越出了文本区</source>
        <translation>text pointer leaves the text areas</translation>
    </message>
    <message>
        <source>这一列的检查不接受这个值</source>
        <translation>this column&apos;s check refuses the value</translation>
    </message>
    <message>
        <source>溢出区已没有空间存放新文本</source>
        <translation>no room left in the spill area for new texts</translation>
    </message>
    <message>
        <source>有效（小端）</source>
        <translation>valid (little-endian)</translation>
    </message>
    <message>
        <source>有效（大端）</source>
        <translation>valid (big-endian)</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>本存档</source>
        <translation>This save</translation>
    </message>
    <message>
        <source>对方</source>
        <translation>Other save</translation>
    </message>
    <message>
        <source>只在本存档</source>
        <translation>only in this save</translation>
    </message>
    <message>
        <source>只在对方</source>
        <translation>only in the other save</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>整个文件</source>
        <translation>Whole file</translation>
    </message>
    <message>
        <source>没有发现问题。</source>
        <translation>No problems found.</translation>
    </message>
    <message numerus="yes">
        <source>发现 %n 处问题。</source>
        <translation>
            <numerusform>%n problem found.</numerusform>
            <numerusform>%n problems found.</numerusform>
        </translation>
    </message>
    <message>
        <source>只列出前 %1 处。</source>
        <translation> Only the first %1 are listed.</translation>
    </message>
    <message>
        <source>溢出区 %1 字节，其中空闲 %2 字节；开头的校验和：%3。</source>
        <translation>Spill area %1 bytes, %2 of them free; leading checksum: %3.</translation>
    </message>
    <message>
        <source>对方：%1</source>
        <translation>Other save: %1</translation>
    </message>
    <message>
        <source>比较…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>检查存档</source>
        <translation>Check save</translation>
    </message>
    <message>
        <source>无法与这个文件比较：%1</source>
        <translation>Cannot compare with this file: %1</translation>
    </message>
    <message>
        <source>比较：%1</source>
        <translation>Compare: %1</translation>
    </message>
    <message>
        <source>采用对方的值</source>
        <translation>Take their values</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>对方：%1（只读）。</source>
        <translation>Other save: %1 (read-only). </translation>
    </message>
    <message>
        <source>两个存档的表完全相同。</source>
        <translation>The tables of both saves are identical.</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 处不同。</source>
        <translation>
            <numerusform>%n difference.</numerusform>
            <numerusform>%n differences.</numerusform>
        </translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>正在打开“%1”…</source>
        <translation>Opening “%1”…</translation>
    </message>
    <message>
        <source>导出当前表</source>
        <translation>Export this table</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>导入到当前表</source>
        <translation>Import into this table</translation>
    </message>
    <message>
        <source>导出全部表</source>
        <translation>Export all tables</translation>
    </message>
    <message>
        <source>导出当前表…</source>
        <translation>Export this table…</translation>
    </message>
    <message>
        <source>导入到当前表…</source>
        <translation>Import into this table…</translation>
    </message>
    <message>
        <source>导出全部表…</source>
        <translation>Export all tables…</translation>
    </message>
    <message>
        <source>已导出到“%1”</source>
        <translation>Exported to “%1”</translation>
    </message>
    <message>
        <source>“%1”这一页不能修改，也就不能导入。</source>
        <translation>The page “%1” cannot be changed, so nothing can be imported into it.</translation>
    </message>
    <message>
        <source>从“%1”导入：%2 个单元格有新值</source>
        <translation>Imported from “%1”: %2 cells got a new value</translation>
    </message>
    <message>
        <source>“%1”中已有 %2 个同名文件（如 %3），是否替换？</source>
        <translation>“%1” already holds %2 files of the same names (such as %3). Replace them?</translation>
    </message>
    <message>
        <source>已把 %1 张表导出到“%2”</source>
        <translation>Exported %1 tables to “%2”</translation>
    </message>
    <message>
        <source>“%1”是文件夹，不是 CSV 文件。</source>
        <translation>“%1” is a folder, not a CSV file.</translation>
    </message>
    <message>
        <source>“%1”大于 %2 MB，不是这个游戏的表。</source>
        <translation>“%1” is larger than %2 MB; that is no table of this game.</translation>
    </message>
    <message>
        <source>“%1”第 %2 行长于 %3 MB，不是这个游戏的表。</source>
        <translation>Line %2 of “%1” is longer than %3 MB; that is no table of this game.</translation>
    </message>
    <message>
        <source>含有 NUL 字节</source>
        <translation>holds a NUL byte</translation>
    </message>
    <message>
        <source>第 %1 个字节起不是 UTF-8</source>
        <translation>is not UTF-8 from byte %1 on</translation>
    </message>
    <message>
        <source>“%1”没有导入，存档未改动：序号 %2 的“%3”列%4。</source>
        <translation>“%1” was not imported and the save is unchanged: record %2, column “%3” %4.</translation>
    </message>
    <message>
        <source>无法读取“%1”：%2</source>
        <translation>Cannot read “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”没有导入，存档未改动：%2</source>
        <translation>“%1” was not imported and the save is unchanged: %2</translation>
    </message>
    <message>
        <source>已取消打开“{file}”，之前打开的文件保持不变。</source>
        <translation>Opening “{file}” was cancelled; the file open before stays as it was.</translation>
    </message>
    <message>
        <source>指向一条记录内的第 %1 字节，而不是记录的开头</source>
        <translation>aims at byte %1 inside a record, not at its start</translation>
    </message>
    <message>
        <source>&quot;%1&quot;在打开或上次保存之后已被删除或移走。</source>
        <translation>&quot;%1&quot; was deleted or moved away since it was opened or last saved.</translation>
    </message>
    <message>
        <source>保存会在原处重新写出它；另存为则写到别处。</source>
        <translation>Save writes it again where it was; Save As writes it elsewhere.</translation>
    </message>
    <message>
        <source>已保存（没有备份）</source>
        <translation>Saved (no backup)</translation>
    </message>
    <message>
        <source>已保存；备份为“%1”</source>
        <translation>Saved; backup “%1”</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>适合列宽</source>
        <translation>Fit column widths</translation>
    </message>
    <message numerus="yes">
        <source>粘贴超出了最后一行：%n 行没有粘贴</source>
        <translation>
            <numerusform>The paste went past the last row: %n row was left out</numerusform>
            <numerusform>The paste went past the last row: %n rows were left out</numerusform>
        </translation>
    </message>
    <message>
        <source>只有带表格的存档（类型 1 到 6）才能比较</source>
        <translation>only saves with tables (kinds 1 to 6) can be compared</translation>
    </message>
    <message>
        <source>两个存档的类型不同</source>
        <translation>the two saves are of different kinds</translation>
    </message>
    <message>
        <source>存储的序号 %1 超出“%2”的 %3 条记录</source>
        <translation>stored index %1 is outside the %3 records of “%2”</translation>
    </message>
    <message>
        <source>指向“%1”一条记录内的第 %2 字节，而不是记录的开头</source>
        <translation>aims at byte %2 inside a record of “%1”, not at its start</translation>
    </message>
    <message>
        <source>超出“%1”的 %2 条记录</source>
        <translation>outside the %2 records of “%1”</translation>
    </message>
    <message>
        <source>落在“%1”的第 %2 条记录，越过了“%3”的球员</source>
        <translation>lands on record %2 of “%1”, past the players of “%3”</translation>
    </message>
    <message>
        <source>指针指向第 %1 字节，在文本区（第 %2 到 %3 字节）之外</source>
        <translation>its pointer aims at byte %1, outside the text areas (bytes %2 to %3)</translation>
    </message>
    <message>
        <source>这一列的检查会把它改为“%1”</source>
        <translation>the column&apos;s check would change it to “%1”</translation>
    </message>
    <message>
        <source>导出补丁</source>
        <translation>Export patch</translation>
    </message>
    <message>
        <source>标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>说明：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>导出补丁…</source>
        <translation>Export patch…</translation>
    </message>
    <message>
        <source>导出更新日志…</source>
        <translation>Export changelog…</translation>
    </message>
    <message>
        <source>补丁 (*.json)</source>
        <translation>Patches (*.json)</translation>
    </message>
    <message>
        <source>导出更新日志</source>
        <translation>Export changelog</translation>
    </message>
    <message>
        <source>Markdown 文本 (*.md)</source>
        <translation>Markdown text (*.md)</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>Cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>可应用</source>
        <translation>Applies</translation>
    </message>
    <message>
        <source>冲突</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>找不到记录</source>
        <translation>Record not found</translation>
    </message>
    <message>
        <source>序号 %1</source>
        <translation>Index %1</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>原来</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>我的</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>合并修改</source>
        <translation>Merge edits</translation>
    </message>
    <message>
        <source>合并修改…</source>
        <translation>Merge edits…</translation>
    </message>
    <message>
        <source>合并修改：选择修改前的存档</source>
        <translation>Merge edits: choose the save before the edits</translation>
    </message>
    <message>
        <source>合并修改：选择修改后的存档</source>
        <translation>Merge edits: choose the save with the edits</translation>
    </message>
    <message>
        <source>无法合并：%1</source>
        <translation>Cannot merge: %1</translation>
    </message>
    <message>
        <source>可应用 %1 处；冲突 %2 处（勾选取我的值，不勾选保留对方的值）；找不到的记录 %3 条。应用后不会自动保存。</source>
        <translation>%1 changes apply; %2 conflicts (ticked takes mine, unticked keeps theirs); %3 records not found. Nothing is saved until you save.</translation>
    </message>
    <message>
        <source>第 %1 条差异：没有带列的表“%2”</source>
        <translation>Difference %1: no table “%2” with columns</translation>
    </message>
    <message>
        <source>第 %1 条差异：表 %2 没有列“%3”</source>
        <translation>Difference %1: table %2 has no column “%3”</translation>
    </message>
    <message>
        <source>第 %1 条和第 %2 条差异都修改表 %3 序号 %4 的“%5”</source>
        <translation>Differences %1 and %2 both change “%5” of table %3, index %4</translation>
    </message>
    <message>
        <source>应用补丁</source>
        <translation>Apply patch</translation>
    </message>
    <message>
        <source>现在</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>补丁</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>应用补丁…</source>
        <translation>Apply patch…</translation>
    </message>
    <message>
        <source>补丁 (*.json);;所有文件 (*)</source>
        <translation>Patches (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>无法读取补丁“%1”。</source>
        <translation>Cannot read the patch “%1”.</translation>
    </message>
    <message>
        <source>补丁“%1”由更新版本的 Corvane 制作（补丁格式 %2），本程序只能读取格式 %3 及以前的补丁。</source>
        <translation>The patch “%1” was made by a newer version of Corvane (patch format %2); this version reads patches up to format %3.</translation>
    </message>
    <message>
        <source>补丁“%1”无法读取：%2</source>
        <translation>The patch “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>补丁“%1”是为 %2 存档制作的，不能用于 %3 存档。</source>
        <translation>The patch “%1” was made for %2 saves and cannot be applied to a %3 save.</translation>
    </message>
    <message>
        <source>补丁“%1”无法应用：%2</source>
        <translation>The patch “%1” cannot be applied: %2</translation>
    </message>
    <message>
        <source>会修改</source>
        <translation>Will change</translation>
    </message>
    <message>
        <source>会被退回</source>
        <translation>Will be put back</translation>
    </message>
    <message>
        <source>会改为“%1”</source>
        <translation>Will become “%1”</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>冲突：补丁制作时为“%1”</source>
        <translation>Conflict: “%1” when the patch was made</translation>
    </message>
    <message>
        <source>另有 %1 格冲突：存档里的值已不是补丁制作时的值，未勾选，勾选后才会采用补丁的值。</source>
        <translation>%1 more cells conflict: the save no longer holds the value the patch was made from. They are not ticked; tick one to take the patch&apos;s value.</translation>
    </message>
    <message>
        <source>会修改 %1 格；会被退回 %2 格；找不到的记录 %3 条。应用后不会自动保存。</source>
        <translation>%1 cells will change; %2 will be put back; %3 records not found. Nothing is saved until you save.</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>%1 — 序号 %2</source>
        <translation>%1 — Index %2</translation>
    </message>
    <message>
        <source>对比…</source>
        <translation>Compare with…</translation>
    </message>
    <message>
        <source>页</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>球员</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>球员卡显示球员页当前行的球员。</source>
        <translation>The player card shows the player of the current row of a player page.</translation>
    </message>
    <message>
        <source>冷</source>
        <translation>Cold</translation>
    </message>
    <message>
        <source>热</source>
        <translation>Hot</translation>
    </message>
    <message>
        <source>（无名）</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>出生 &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Born &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>大学 &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>College &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>序号 &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Index &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>球员卡</source>
        <translation>Player card</translation>
    </message>
    <message>
        <source>上一个球员</source>
        <translation>Previous player</translation>
    </message>
    <message>
        <source>下一个球员</source>
        <translation>Next player</translation>
    </message>
    <message>
        <source>取消对比</source>
        <translation>End comparison</translation>
    </message>
    <message>
        <source>复制为图片</source>
        <translation>Copy as image</translation>
    </message>
    <message>
        <source>保存为图片…</source>
        <translation>Save as image…</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>无法写入图片“%1”</source>
        <translation>Could not write the image “%1”</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; 岁</source>
        <translation>Age &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>平均：%1</source>
        <translation>Mean of: %1</translation>
    </message>
    <message>
        <source>对比 &lt;b&gt;%1&lt;/b&gt;（%2，序号 %3）</source>
        <translation>Compared with &lt;b&gt;%1&lt;/b&gt; (%2, index %3)</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>脚本…</source>
        <translation>Scripts…</translation>
    </message>
    <message>
        <source>Lua 脚本 (*.lua);;所有文件 (*)</source>
        <translation>Lua scripts (*.lua);;All files (*)</translation>
    </message>
    <message>
        <source>脚本</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>配方</source>
        <translation>Recipes</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>脚本文件夹…</source>
        <translation>Scripts folder…</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>被退回的单元格</source>
        <translation>Cells put back</translation>
    </message>
    <message>
        <source>输入 → 原因</source>
        <translation>Typed → why</translation>
    </message>
    <message>
        <source>%1（内置）</source>
        <translation>%1 (shipped)</translation>
    </message>
    <message>
        <source>编辑器里的脚本还没有保存。替换它吗？</source>
        <translation>The script in the editor is not saved. Replace it?</translation>
    </message>
    <message>
        <source>打开脚本</source>
        <translation>Open script</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>保存脚本</source>
        <translation>Save script</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>选择脚本要读取的 CSV：%1</source>
        <translation>Choose the CSV the script reads: %1</translation>
    </message>
    <message>
        <source>先打开一个存档，脚本才有表可改。</source>
        <translation>Open a save first: a script needs tables to change.</translation>
    </message>
    <message>
        <source>运行中…</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>脚本没有完成，存档没有改动：%1</source>
        <translation>The script did not finish; the save is unchanged: %1</translation>
    </message>
    <message>
        <source>出错，没有改动</source>
        <translation>Failed, nothing changed</translation>
    </message>
    <message>
        <source>脚本出错，存档没有改动</source>
        <translation>The script failed; the save is unchanged</translation>
    </message>
    <message>
        <source>脚本完成：%1 个单元格已写入，%2 个被检查改写，%3 个被退回</source>
        <translation>Script done: %1 cells written, %2 changed by their check, %3 put back</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>表中的行怎样找到它的记录？</source>
        <translation>How do the sheet's rows find their records?</translation>
    </message>
    <message>
        <source>按姓名匹配</source>
        <translation>Match by name</translation>
    </message>
    <message>
        <source>按序号匹配</source>
        <translation>Match by index</translation>
    </message>
    <message>
        <source>把全部表导出为：</source>
        <translation>Export all tables as:</translation>
    </message>
    <message>
        <source>每表一个 CSV 文件</source>
        <translation>A CSV file per table</translation>
    </message>
    <message>
        <source>一个 Excel 工作簿</source>
        <translation>One Excel workbook</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>找不到记录（第 %1 行）</source>
        <translation>Record not found (line %1)</translation>
    </message>
    <message>
        <source>不唯一（第 %1 行）：序号 %2</source>
        <translation>Not unique (line %1): Index %2</translation>
    </message>
    <message>
        <source>“%1”：会修改 %2 格；会被退回 %3 格；找不到记录的行 %4 行；不唯一的行 %5 行。应用后不会自动保存。</source>
        <translation>“%1”: %2 cells would change; %3 cells would be put back; %4 rows find no record; %5 rows are not unique. Applying does not save.</translation>
    </message>
    <message>
        <source>表格 (*.csv *.xlsx);;所有文件 (*)</source>
        <translation>Tables (*.csv *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <source>已将“%1”的球员卡图片复制到剪贴板</source>
        <translation>Copied the player card of “%1” to the clipboard</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>球员卡图片已保存到“%1”</source>
        <translation>Saved the player card picture to “%1”</translation>
    </message>
</context>
</TS>
